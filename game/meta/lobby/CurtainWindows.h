#pragma once

#include "game/battle/windows/BaseWindow.h"
#include "game/meta/progress/ClassManager.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessary {

class InterpolaterNumber;

// A window after a run that comes out of black and goes back into it, and cannot be left while it plays.
class CurtainWindow : public BaseWindow {
public:
    Engine::Handle<Engine::Image> Curtain;
    float CurtainDuration = 0.5f;

    void Describe(Engine::Description& d) override;

    using BaseWindow::Close;
    void Close(bool immediately);
    void OnClickClose() { Close(false); }

protected:
    void RaiseCurtain();
    // For a window that has nothing to show.
    void Skip();

    bool m_IsCanClose = false;

private:
    Engine::Routine CoClose();
};

// Credits the run's experience to the selected class, and then returns to the lobby.
class ClassProgressWindow : public CurtainWindow {
public:
    Engine::Handle<Engine::SceneObject> GaugeRoot;
    Engine::Handle<Engine::Image> Gauge;
    Engine::Handle<Engine::Text> Level;
    Engine::Handle<InterpolaterNumber> Progress;
    float GaugeDirectionDelay = 0.5f;
    float GaugeDirectionDuration = 0.5f;

    void Describe(Engine::Description& d) override;
    void Open() override;
    using CurtainWindow::Close;
    void Close() override;

private:
    Engine::Routine CoOpen();
    void WriteClass(const ClassManager::User_Class& row);
};

// Buys and reveals classes at random, one at a time, and then hands over to the class progress window.
class ResearchSuccessWindow : public CurtainWindow {
public:
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Text> Name;

    void Describe(Engine::Description& d) override;
    using BaseWindow::Open;
    void Open(int SuccessCount);
    using CurtainWindow::Close;
    void Close() override;

private:
    Engine::Routine CoOpen();

    int m_iSuccessCount = 0;  // reveals still to come
};

class ResearchClassProgressWindow : public BaseWindow {};

}  // namespace Tessary
