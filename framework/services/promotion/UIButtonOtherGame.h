#pragma once

#include "framework/services/promotion/CrossPromotion.h"

namespace Zentri {

// Each time it is enabled, shows the banner of a game from the list that CrossPromotion has loaded.
class UIButtonOtherGame : public Engine::Component {
public:
    // It is hidden until there is a banner, so it must lie below this component's object.
    Engine::Handle<Engine::SceneObject> m_objButton;
    Engine::Handle<Engine::RawImage> m_imgCrossGame;
    Engine::Handle<Engine::Button> m_btnCrossLink;
    std::string m_szCampaignSource = "CrossPromotion";
    std::string m_szCampaignMedium = "UIButtonOtherGame";

    static std::string GetImageSavePath() { return CrossPromotion::GetImageSavePath(); }
    static std::string GetImageSavePath(const std::string& name) { return CrossPromotion::GetImageSavePath(name); }

    void Initialize();
    void OnClickCrossLink();
    // Whether its picture is still on the way.
    bool isLoading() const { return RoutineRunnerExtension::IsRunning(m_coImage); }

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnEnable() override { Initialize(); }

private:
    void OnImageLoaded(CrossPromotion::ImageKind kind);

    RoutineRunnerExtension::Slot m_coImage;
    CrossPromotion::Item m_currentCrossItem;
};

}  // namespace Zentri
