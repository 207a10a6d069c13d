#include "framework/interface/InterfaceComponents.h"

#include "framework/interface/focus/UIFocusObject.h"
#include "framework/interface/focus/UIPopup.h"
#include "framework/interface/localization/UIButtonLanguage.h"
#include "framework/interface/localization/UILocalizedText.h"
#include "framework/interface/popups/UIOptionBase.h"
#include "framework/interface/popups/UIPopupPause.h"
#include "framework/interface/popups/UIPopupYesNo.h"
#include "framework/interface/sound/SoundManager.h"
#include "framework/interface/sound/UIClickSound.h"
#include "framework/interface/widgets/UIGridRoot.h"

namespace Zentri {

void RegisterInterfaceComponents() {
    Engine::Register<UIPopupBase, UIPopupOk, UIPopupYesNo, UIPopupPause, UIPopupLanguage, UIOptionBase>();
    Engine::Register<UIFocusObject, UIFocusWindow, UIPopup, UIPopupSingle>();
    Engine::Register<StringLocalizer, UILocalizedText, UIButtonLanguage, UITextVersion>();
    Engine::Register<SoundObject, SoundObjectGroup, SoundManager, UIClickSound, UIToggleSound>();
    Engine::Register<UIGridRoot>();
}

}  // namespace Zentri
