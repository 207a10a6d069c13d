/*
 * Passes the vertical-sync count and the target frame rate on to the engine's screen settings, and
 * draws a smoothed frames-per-second label. Each static setting has its apply function as an
 * observer, so giving it a new value is enough to impose it. SetManualFrameRate goes past the
 * setting, which lets RestoreFrameRate return to the value kept there. OnFrame maintains the
 * average frame time that OnGui turns into a rate.
 */
#include "framework/core/behaviours/FrameRateManager.h"

#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "framework/core/DebugEmpty.h"
#include "framework/core/text/Format.h"

namespace Zentri {
namespace {

// The share of the gap to the latest frame time that the average closes in each frame.
constexpr float Smoothing = 0.1f;

}  // namespace

void FrameRateDisplayOption::Describe(Engine::Description& d) {
    d.Field("m_textAnchor", m_textAnchor);
    d.Field("m_iFontSize", m_iFontSize);
    d.Field("m_color", m_color);
    d.Field("m_format", m_format);
}

Engine::Rect FrameRateDisplayOption::GetRect() {
    const Engine::Vector2 size = Engine::Screen::Size();
    return {0, 0, size.x, size.y};
}

Engine::GuiStyle FrameRateDisplayOption::GetStyle(Engine::Alignment textAnchor, int fontSize,
                                                  const Engine::Color& color) {
    return {textAnchor, fontSize, color};
}

void FrameRateDisplayOption::DisplayFps(float fps) {
    // Later changes to the screen size or to the options do not reach the label, as both results
    // are kept from the first call.
    if (!m_style) {
        m_rect = GetRect();
        m_style = GetStyle();
    }
    Engine::Gui::Label(m_rect, FormatValue(fps, m_format), *m_style);
}

EventEx::Value<int> FrameRateManager::MakeSetting(void (*apply)(int)) {
    EventEx::Value<int> setting;
    setting.AddObserver(apply, false);
    return setting;
}

void FrameRateManager::ApplyVSyncCount(int newVSyncCount) {
    // The new count is stored in any case; the comparison only decides whether there is a change
    // to log.
    const int previous = std::exchange(Engine::Screen::VSyncCount, newVSyncCount);
    if (previous == newVSyncCount) return;
    DebugEmpty::LogFormat("FrameRateManager.ApplyVSyncCount({0}) : previous vSyncCount = {1}", newVSyncCount, previous);
}

void FrameRateManager::ApplyFrameRate(int newFrameRate) {
    if (newFrameRate <= 0) {
        DebugEmpty::LogWarningFormat("FrameRateManager.ApplyFrameRate({0}) : the default {1} instead", newFrameRate,
                                     DefaultFrameRate);
        newFrameRate = DefaultFrameRate;
    }
    // This calls the function and not the setting, so currentVSyncCount keeps its value although
    // the sync is now off.
    ApplyVSyncCount(0);
    const int previous = std::exchange(Engine::Screen::TargetFrameRate, newFrameRate);
    if (previous == newFrameRate) return;
    DebugEmpty::LogFormat("FrameRateManager.ApplyFrameRate({0}) : previous targetFrameRate = {1}", newFrameRate,
                          previous);
}

void FrameRateManager::Describe(Engine::Description& d) {
    d.Field("m_iVSyncCount", m_iVSyncCount);
    d.Field("m_iTargetFrameRate", m_iTargetFrameRate);
    d.Field("m_isShowFrameRate", m_isShowFrameRate);
    d.Field("m_fFrameRateDisplay", m_fFrameRateDisplay);
}

void FrameRateManager::Validate() const {
    // The rate is not used when a vertical-sync count is given, so it is checked only without one.
    Engine::Require(m_iVSyncCount > 0 || m_iTargetFrameRate > 0, "expected an m_iTargetFrameRate above 0");
}

void FrameRateManager::OnCreate() {
    // Just one of the two is applied, because applying a rate sets the vertical-sync count back to
    // 0.
    if (m_iVSyncCount > 0) {
        currentVSyncCount.SetValue(m_iVSyncCount);
    } else {
        currentFrameRate.SetValue(m_iTargetFrameRate);
    }
}

void FrameRateManager::OnFrame() {
    // An average of 20 ms followed by a frame of 50 ms becomes 23 ms, so a single slow frame moves
    // the label only a little. Real time keeps the rate independent of the speed of the game
    // clock.
    m_fDeltaTime = Engine::Lerp(m_fDeltaTime, Engine::Time::RealDelta(), Smoothing);
}

void FrameRateManager::OnGui() {
    if (m_isShowFrameRate) m_fFrameRateDisplay.DisplayFps(1 / m_fDeltaTime);
}

}  // namespace Zentri
