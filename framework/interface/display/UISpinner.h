#pragma once

#include <cmath>
#include <vector>

#include "engine/scene/Time.h"
#include "framework/core/components/CachedComponent.h"
#include "framework/core/extensions/SceneObjectExtensions.h"
#include "framework/core/routines/RoutineRunner.h"
#include "framework/interface/sound/SoundObject.h"

// Reward draws that slow down evenly and land exactly on a chosen item, after some whole rounds of their list.
namespace Zentri {

// What both spinners share.
template <class T>
class UISpinner : public RoutineRunner {
public:
    // A spin that is under way ends without its callback.
    void Spin(int iFinalIndex, EventEx::On<> onFinished) {
        StopCo(false);
        StartCo(CoSpin(iFinalIndex + m_iMinSpinRound * std::ssize(m_lstItems), std::move(onFinished)));
    }

    void Describe(Engine::Description& d) override {
        d.Field("m_lstItems", m_lstItems);
        d.Field("m_iMinSpinRound", m_iMinSpinRound);
        d.Field("m_fSpinDuration", m_fSpinDuration);
        d.Field("m_fSpinSpeed", m_fSpinSpeed);
        d.Field("m_bUnscaledTime", m_bUnscaledTime);
        d.Handler("Spin", &UISpinner::SpinUnheard);
    }

protected:
    // A motion that begins when it is made, covers `distance` in the duration and ends at the spin speed.
    class Motion {
    public:
        Motion(const UISpinner& spinner, double distance) : m_Spinner(spinner), m_Distance(distance) {}

        bool IsOver() const { return !(Elapsed() < m_Spinner.m_fSpinDuration); }

        double Covered() const {
            const double duration = m_Spinner.m_fSpinDuration;
            const double endSpeed = m_Spinner.m_fSpinSpeed;
            const double startSpeed = 2 * m_Distance / duration - endSpeed;
            const double deceleration = (startSpeed - endSpeed) / duration;
            return (startSpeed - deceleration * Elapsed() / 2) * Elapsed();
        }

    private:
        double Now() const {
            return m_Spinner.m_bUnscaledTime ? Engine::Time::PreciseRealNow() : Engine::Time::PreciseNow();
        }
        double Elapsed() const { return Now() - m_Start; }

        const UISpinner& m_Spinner;
        double m_Distance;
        double m_Start = Now();
    };

    virtual Engine::Routine CoSpin(std::int64_t steps, EventEx::On<> onFinished) = 0;

    std::vector<Engine::Handle<T>> m_lstItems;

private:
    void SpinUnheard(int finalIndex) { Spin(finalIndex, nullptr); }

    int m_iMinSpinRound = 20;
    float m_fSpinDuration = 3;
    float m_fSpinSpeed = 1;
    bool m_bUnscaledTime = false;
};

class UIRotationalSpinItem : public CachedComponent {
public:
    // Stands where a turn of the wheel by `newIndex` units brings it to the zero angle.
    virtual void Initialize(int newIndex, float newRotUnit) {
        Owner().SetLocalRotation(Engine::FromAngle(-static_cast<float>(newIndex) * newRotUnit));
    }
};

// Turns a wheel. With fewer than two items it finishes at once.
template <class T>
class UIRotationalSpinner : public UISpinner<T> {
public:
    void Describe(Engine::Description& d) override {
        UISpinner<T>::Describe(d);
        d.Field("m_transSpinner", m_transSpinner);
    }

private:
    Engine::Routine CoSpin(std::int64_t steps, EventEx::On<> onFinished) override {
        if (const auto count = static_cast<double>(this->m_lstItems.size()); count >= 2) {
            const double degrees = 360 / count * static_cast<double>(steps);
            for (const typename UISpinner<T>::Motion motion(*this, degrees); !motion.IsOver();) {
                TurnTo(motion.Covered());
                co_await Engine::NextFrame();
            }
            TurnTo(degrees);
        }
        onFinished();
    }

    void TurnTo(double degrees) {
        if (m_transSpinner)
            m_transSpinner->SetLocalRotation(Engine::FromAngle(static_cast<float>(std::fmod(degrees, 360))));
    }

    Engine::Handle<Engine::SceneObject> m_transSpinner;
};

class UISequentialSpinItem : public Engine::Component {
public:
    virtual void SetRewarded(bool rewarded) { SceneObjectExtensions::SafeSetActive(m_objRewarded, rewarded); }
    virtual void SetSelected(bool selected) { SceneObjectExtensions::SafeSetActive(m_objSelected, selected); }

    void Describe(Engine::Description& d) override {
        d.Field("m_objSelected", m_objSelected);
        d.Field("m_objRewarded", m_objRewarded);
    }

private:
    Engine::Handle<Engine::SceneObject> m_objSelected;
    Engine::Handle<Engine::SceneObject> m_objRewarded;
};

// Steps a highlight from item to item, with at most one tick a frame. Without items it never finishes.
template <std::derived_from<UISequentialSpinItem> T>
class UISequentialSpinner : public UISpinner<T> {
public:
    void PlaySound(const Engine::AudioClip* audioClip) {
        if (m_soundObject) m_soundObject->PlayOnce(audioClip);
    }

    void Describe(Engine::Description& d) override {
        UISpinner<T>::Describe(d);
        d.Field("m_soundObject", m_soundObject);
        d.Field("m_audioSelected", m_audioSelected);
        d.Field("m_audioRewarded", m_audioRewarded);
    }

private:
    Engine::Routine CoSpin(std::int64_t steps, EventEx::On<> onFinished) override {
        if (this->m_lstItems.empty()) co_return;
        std::int64_t seen = 0;
        for (const typename UISpinner<T>::Motion motion(*this, static_cast<double>(steps)); !motion.IsOver();) {
            if (const auto step = Engine::Truncate<std::int64_t>(std::abs(std::floor(motion.Covered()))); step > seen) {
                if (T* item = LeaveFor(step)) item->SetSelected(true);
                seen = step;
                PlaySound(m_audioSelected);
            }
            co_await Engine::NextFrame();
        }
        if (T* item = LeaveFor(steps)) item->SetRewarded(true);
        PlaySound(m_audioRewarded);
        onFinished();
    }

    // Takes the highlight off the current item, and returns the one at `step`, which becomes the current one.
    T* LeaveFor(std::int64_t step) {
        if (T* current = ItemAt(std::exchange(m_Step, step))) current->SetSelected(false);
        return ItemAt(step);
    }

    T* ItemAt(std::int64_t step) const {
        const std::int64_t count = std::ssize(this->m_lstItems);
        return count > 0 ? this->m_lstItems[(step % count + count) % count].Get() : nullptr;
    }

    Engine::Handle<SoundObject> m_soundObject;
    const Engine::AudioClip* m_audioSelected = nullptr;
    const Engine::AudioClip* m_audioRewarded = nullptr;
    // Kept between spins, so that one that was cut short leaves no highlight behind.
    std::int64_t m_Step = 0;
};

}  // namespace Zentri
