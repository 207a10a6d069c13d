/*
 * Hands the component types of the interface kit to Engine::Register, a group per call. It holds
 * no state of its own, and the long list of includes supplies the types named in the calls. A
 * component added to the kit has to join one of these lists as well before scene data can name it.
 */
#include "framework/interface/InterfaceComponents.h"

#include "framework/interface/display/TextMeshOutline.h"
#include "framework/interface/display/UIBaseIndicator.h"
#include "framework/interface/display/UISpinner.h"
#include "framework/interface/display/UITextSlide.h"
#include "framework/interface/focus/UIFocusObject.h"
#include "framework/interface/focus/UIPopup.h"
#include "framework/interface/localization/UIButtonLanguage.h"
#include "framework/interface/localization/UILocalizedText.h"
#include "framework/interface/popups/UIOptionBase.h"
#include "framework/interface/popups/UIPopupPause.h"
#include "framework/interface/popups/UIPopupYesNo.h"
#include "framework/interface/samples/EncryptionSamples.h"
#include "framework/interface/screen/UICanvasSafeArea.h"
#include "framework/interface/screen/UICanvasScaler.h"
#include "framework/interface/screen/UIEventManager.h"
#include "framework/interface/screen/UIRectTransform.h"
#include "framework/interface/sound/SoundManager.h"
#include "framework/interface/sound/UIClickSound.h"
#include "framework/interface/widgets/UIGestureMenu.h"
#include "framework/interface/widgets/UIGridRoot.h"
#include "framework/interface/widgets/UIPointerEvent.h"
#include "framework/interface/widgets/UIScrollSetter.h"
#include "framework/interface/widgets/VirtualPad.h"

namespace Zentri {

// Belongs before the loading of any scene data that names one of these types.
void RegisterInterfaceComponents() {
    Engine::Register<UIPopupBase, UIPopupOk, UIPopupYesNo, UIPopupPause, UIPopupLanguage, UIOptionBase>();
    Engine::Register<UIFocusObject, UIFocusWindow, UIPopup, UIPopupSingle>();
    Engine::Register<StringLocalizer, UILocalizedText, UIButtonLanguage, UITextVersion>();
    Engine::Register<SoundObject, SoundObjectGroup, SoundManager, UIClickSound, UIToggleSound>();
    // UITextSlideInt stands in for the template UITextSlide<int>, giving the plain int slide a
    // class name of its own.
    Engine::Register<UITextSlideInt, UITextSliderMoney, UIValueChanged, UIBaseIndicator, TextMeshOutline>();
    // A class template is no type until it has its argument, so just this instantiation is
    // registered. A spinner over a derived item type needs an entry of its own.
    Engine::Register<UIRotationalSpinItem, UIRotationalSpinner<UIRotationalSpinItem>>();
    Engine::Register<UISequentialSpinItem, UISequentialSpinner<UISequentialSpinItem>>();
    Engine::Register<UIEventManager, UICanvasSafeArea, UICanvasSafeBannerArea, UIRectTransform>();
    Engine::Register<UICanvasScaler, UIWideScreenScaler>();
    Engine::Register<UIGridRoot, UIScrollSetter, UIGestureMenu, VirtualPad>();
    Engine::Register<UIPointerEvent, UIPointerSound, UIButtonEvent, UIGraphic>();
    // The samples are registered unconditionally, so their header is needed wherever this function
    // is built.
    Engine::Register<ExampleAesEncryptor, ExampleEncryptPref, EncryptPrefsSample, ScriptSample>();
}

}  // namespace Zentri
