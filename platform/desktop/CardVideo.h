#pragma once

#include "platform/Advertising.h"
#include "platform/desktop/CallbackThread.h"

namespace Platform {

// The desktop's video is a card that the game ships with, so it is always to be had. This is its clock and its
// outcome; whoever draws the card moves it on.
class CardVideo final : public RewardedVideo {
public:
    static constexpr double Length = 5;

    explicit CardVideo(CallbackThread::Pace pace) : m_Callbacks(pace) {}

    void SetListener(std::function<void(Event)> listener) override { m_Listener = std::move(listener); }
    void Load(const Request& request) override;
    bool IsLoaded() const override { return m_Loaded; }
    void Show() override;

    bool IsShowing() const { return m_SecondsLeft > 0; }
    double SecondsLeft() const { return m_SecondsLeft; }
    // At its end the card rewards and closes.
    void Advance(double seconds);
    // Without the reward.
    void Close();

private:
    void Report(Event event);

    std::function<void(Event)> m_Listener;
    bool m_Loaded = false;
    double m_SecondsLeft = 0;
    CallbackThread m_Callbacks;
};

// Supplies the card. It collects nothing, so it has no question to ask.
class CardAdvertising final : public Advertising {
public:
    CardAdvertising(std::shared_ptr<CardVideo> video, CallbackThread::Pace pace)
        : m_Video(std::move(video)), m_Callbacks(pace) {}

    void AskConsent(const std::string& unitId, std::optional<Consent> preset,
                    std::function<void(const std::string&)> done) override;
    Consent GetConsent() const override { return m_Consent; }
    void SetConsent(Consent consent) override { m_Consent = consent; }
    std::string PrivacyPolicyUrl() const override { return {}; }
    std::shared_ptr<RewardedVideo> Start(const std::string&) override { return m_Video; }

private:
    std::shared_ptr<CardVideo> m_Video;
    Consent m_Consent = Consent::Unasked;
    CallbackThread m_Callbacks;
};

}  // namespace Platform
