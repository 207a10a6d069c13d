#include "app/OverlayPresenter.h"

#include <algorithm>
#include <cmath>

#include "app/NoticeText.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/core/components/ChildMaker.h"
#include "framework/core/text/Format.h"
#include "framework/interface/screen/UICanvasSafeArea.h"
#include "game/battle/common/Util.h"
#include "platform/desktop/CardVideo.h"

namespace App {

using Platform::CardVideo;
using Platform::Overlays;

namespace {

// Where a path on show may break onto the next line.
constexpr std::string_view ZeroWidthSpace = "\u200b";

// Between the leaderboard's panel and the screen's edges, above and below.
constexpr float LeaderboardMargin = 40;

// The least time between two showings of the full notice while saving keeps failing.
constexpr double SavingNoticeRepeat = 60;

}  // namespace

void OverlayScoreRow::Show(const Overlays::Score& score) {
    m_Name->SetText(score.boardId);
    m_Score->SetText(Zentri::FormatValue(score.best, "n0"));
    if (const auto look = m_Looks.find(score.boardId); look != m_Looks.end()) {
        Tessary::Util::SetText_Language(m_Name, look->second.korean, score.boardId);
        m_Icon->SetSprite(look->second.icon);
    }
}

void OverlayScoreRow::Describe(Engine::Description& d) {
    d.Required("Icon", m_Icon);
    d.Required("Name", m_Name);
    d.Required("Score", m_Score);
    d.Field("Looks", m_Looks);
}

void OverlayScoreRow::Look::Describe(Engine::Description& d) {
    d.Required("Korean", korean);
    d.Required("Icon", icon);
}

void OverlayPresenter::Create(std::shared_ptr<Overlays> overlays) {
    const Engine::SceneObject* original = Engine::Resources::LoadTemplate("Overlays/Overlays");
    const Engine::Handle presenter(original ? Engine::Instantiate(*original).GetComponent<OverlayPresenter>()
                                            : nullptr);
    if (!presenter) throw std::runtime_error("the template Overlays/Overlays is missing or has no OverlayPresenter");
    presenter->m_Overlays = std::move(overlays);
}

void OverlayPresenter::OnClickClose() {
    m_Overlays->video->Close();
    m_Leaderboard->SetActive(false);
}

void OverlayPresenter::Describe(Engine::Description& d) {
    d.Required("Video", m_Video);
    d.Required("SecondsLeft", m_SecondsLeft);
    d.Required("Dial", m_Dial);
    d.Required("Leaderboard", m_Leaderboard);
    d.Required("ScoreList", m_ScoreList);
    d.Required("Scores", m_Scores);
    d.Required("NoScore", m_NoScore);
    d.Required("Toasts", m_Toasts);
    d.Required("Notices", m_Notices);
    d.Required("SavingLine", m_SavingLine);
    d.Required("Notice", m_Notice);
    d.Required("NoticeMotion", m_NoticeMotion);
    d.Required("NoticeText", m_NoticeText);
    d.Required("NoticeFrame", m_NoticeFrame);
    d.Required("NoticeIcon", m_NoticeIcon);
    d.Field("WarningColor", m_WarningColor);
    d.Required("WarningIcon", m_WarningIcon);
    d.Field("GoodNewsColor", m_GoodNewsColor);
    d.Required("GoodNewsIcon", m_GoodNewsIcon);
    d.Required("TopOverGame", m_TopOverGame);
    d.Required("TopOverWindows", m_TopOverWindows);
    d.Required("BandBelow", m_BandBelow);
    d.Handler("OnClickClose", &OverlayPresenter::OnClickClose);
}

void OverlayPresenter::OnFrame() {
    PlayVideo();
    if (const auto scores = std::exchange(m_Overlays->leaderboard, std::nullopt)) ShowLeaderboard(*scores);
    if (m_Leaderboard->IsActive()) FitScoreList();
    if (const auto toast = std::exchange(m_Overlays->toast, std::nullopt)) ShowToast(*toast);
    ShowNotices();
    PlaceNotices();
    TakeKeysWhileCovering();
}

void OverlayPresenter::PlayVideo() {
    CardVideo& video = *m_Overlays->video;
    if (m_Video->IsActive()) video.Advance(Engine::Time::RealDelta());
    m_Video->SetActive(video.IsShowing());
    if (!video.IsShowing()) return;
    m_SecondsLeft->SetText(Zentri::FormatValue(std::ceil(video.SecondsLeft())));
    m_Dial->SetFillAmount(static_cast<float>(video.SecondsLeft() / CardVideo::Length));
}

void OverlayPresenter::ShowLeaderboard(const std::vector<Overlays::Score>& scores) {
    m_Scores->ClearChildren();
    for (const Overlays::Score& score : scores) Engine::Handle(m_Scores->CreateChild<OverlayScoreRow>())->Show(score);
    m_ScoreList->Owner().SetActive(!scores.empty());
    m_NoScore->SetActive(scores.empty());
    m_Leaderboard->SetActive(true);
    FitScoreList();
    m_ScoreList->SetVerticalNormalizedPosition(1);
}

// The list is as high as its rows while the panel fits on the screen, which keeps the close button in reach with any
// number of boards, on any screen.
void OverlayPresenter::FitScoreList() {
    using Engine::RectTransform;
    RectTransform& list = RectTransform::Of(m_ScoreList->Owner());
    Engine::SceneObject& panel = *m_ScoreList->Owner().Parent();
    const float rows = RectTransform::Of(m_Scores->Owner()).Size().y;
    const float besideList = RectTransform::Of(panel).Size().y - list.Size().y;
    const float room = RectTransform::Of(*panel.Parent()).Size().y - 2 * LeaderboardMargin - besideList;
    const float height = std::max(0.0f, std::min(rows, room));
    if (height != list.Size().y) list.SetSizeDelta({0, height});
}

// A toast plays when it is switched on, and switches itself off.
void OverlayPresenter::ShowToast(Overlays::Toast toast) {
    for (Engine::SceneObject* each : m_Toasts->Children()) {
        each->SetActive(false);
        each->SetActive(each->Name() == Engine::EnumName(toast));
    }
}

// A notice goes away by itself once it has been on show long enough to read. A newer state of the subject on show
// takes its words and the time to read them, so a disk that keeps failing and recovering leaves one notice, and that
// one true.
void OverlayPresenter::ShowNotices() {
    for (Platform::PlayerNotice& notice : Platform::TakeNotices()) {
        if (!IsToBeShown(notice)) continue;
        if (m_Notice->IsActive() && Platform::SameSubject(m_ShownNotice, notice)) {
            Show(std::move(notice));
            m_NoticeMotion->SetTrigger("Renew");
            continue;
        }
        std::erase_if(m_WaitingNotices,
                      [&](const Platform::PlayerNotice& older) { return Platform::SameSubject(older, notice); });
        m_WaitingNotices.push_back(std::move(notice));
    }
    m_SavingLine->SetActive(m_SavingFails);
    if (m_WaitingNotices.empty() || m_Notice->IsActive()) return;
    Show(std::move(m_WaitingNotices.front()));
    m_WaitingNotices.pop_front();
    m_Notice->SetActive(true);
}

// Saving that starts to fail is always told, and so is saving that works again. A change that fails to save after that
// is told again only once the notice has gone, and a minute after it last came, since the line says it all the while.
bool OverlayPresenter::IsToBeShown(const Platform::PlayerNotice& notice) {
    using Platform::NoticeKind;
    if (notice.kind == NoticeKind::SavingResumed) m_SavingFails = false;
    if (notice.kind != NoticeKind::SavingStopped) return true;
    if (!std::exchange(m_SavingFails, true)) return true;
    const bool saysItAlready = (m_Notice->IsActive() && m_ShownNotice.kind == NoticeKind::SavingStopped) ||
                               std::ranges::any_of(m_WaitingNotices, [](const auto& waiting) {
                                   return waiting.kind == NoticeKind::SavingStopped;
                               });
    return !saysItAlready && Engine::Time::PreciseRealNow() - m_SavingNoticeShownAt >= SavingNoticeRepeat;
}

void OverlayPresenter::Show(Platform::PlayerNotice notice) {
    m_ShownNotice = std::move(notice);
    m_NoticeText->SetText(NoticeText(m_ShownNotice, ZeroWidthSpace));
    const bool isGoodNews = m_ShownNotice.kind == Platform::NoticeKind::SavingResumed;
    const Engine::Color& color = isGoodNews ? m_GoodNewsColor : m_WarningColor;
    m_NoticeFrame->SetBorderColor(color);
    m_NoticeIcon->SetColor(color);
    m_NoticeIcon->SetSprite(isGoodNews ? m_GoodNewsIcon : m_WarningIcon);
    if (m_ShownNotice.kind == Platform::NoticeKind::SavingStopped)
        m_SavingNoticeShownAt = Engine::Time::PreciseRealNow();
}

// Over the game, the notices lie where neither the lobby nor a run has anything to press or read. A window has no such
// place, so they rise above it, and it leaves them the band they take.
void OverlayPresenter::PlaceNotices() {
    const bool overWindows = Zentri::UICanvasSafeArea::IsBelowOverlayOnShow();
    const float top = overWindows ? m_TopOverWindows : m_TopOverGame;
    if (m_Notices->AnchoredPosition().y != -top) m_Notices->SetAnchoredPosition({0, -top});
    const bool showing = m_SavingLine->IsActive() || m_Notice->IsActive();
    const Engine::Rect notices = m_Notices->ScreenRect();
    const float pixelsPerUnit = notices.width / std::max(m_Notices->Size().x, 1.0f);
    const float band = overWindows && showing ? Engine::Screen::Size().y - notices.y + m_BandBelow * pixelsPerUnit : 0;
    // While saving fails the band keeps the most that it took, so that the notice's coming back does not move a
    // window's buttons under the player's thumb.
    m_HeldBand = m_SavingFails ? std::max(m_HeldBand, band) : 0;
    Zentri::UICanvasSafeArea::SetOverlayBand(std::max(m_HeldBand, band));
}

void OverlayPresenter::TakeKeysWhileCovering() {
    if (!m_Video->IsActive() && !m_Leaderboard->IsActive()) return Engine::Input::DivertKeys(nullptr);
    Engine::Input::DivertKeys([self = Engine::Handle(this)](Engine::Key key) {
        if (self && key == Engine::Key::Escape) self->OnClickClose();
    });
}

}  // namespace App
