/*
 * Waits for the Backspace key and writes the picture of that frame as a PNG, named after the
 * current time to the second.
 */
#include "game/battle/common/mrSc.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "framework/core/time/DateTime.h"
#include "game/battle/common/Debug.h"
#include "platform/Files.h"

namespace Tessary {

void mrSc::Describe(Engine::Description& d) {
    d.Field("mSC_Folder", mSC_Folder);
}

void mrSc::OnFrame() {
    if (!Engine::Input::WasKeyPressed(Engine::Key::Backspace)) return;
    Debug::Log("key was pressed.");
    mName = Zentri::DateTime::Now().ToString("yyyy_MM_dd_HH_mm_ss");
    StartRoutine(CoCapture("./" + mSC_Folder + "/" + mName + "_Screenshot.png"));
}

Engine::Routine mrSc::CoCapture(std::string file) {
    // Capturing waits for the end of the frame, when its drawing is complete. The path is taken by
    // value because the routine resumes after the caller's temporary string is gone.
    co_await Engine::EndOfFrame();
    Engine::Device().files->Write(file, Engine::Graphics::Capture().EncodePng());
}

}  // namespace Tessary
