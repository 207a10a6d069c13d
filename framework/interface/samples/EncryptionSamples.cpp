/*
 * Draws two debug screens for trying out the encryptor and the encrypted preferences, and runs two
 * small demonstrations at start. The screens are drawn anew from the components' fields on each
 * OnGui call: Form hands out rectangles from the top down, and the widgets report edits and
 * clicks, which go back into the fields. The order of the calls is therefore the layout.
 */
#include "framework/interface/samples/EncryptionSamples.h"

#include <fmt/format.h>

#include "engine/scene/Screen.h"
#include "engine/ui/Gui.h"
#include "framework/core/DebugEmpty.h"
#include "framework/core/text/Format.h"
#include "framework/services/prefs/EncryptPrefs.h"

namespace Zentri {
namespace {

using Engine::Gui;

// Lays debug widgets out from the top of the screen, in rows.
class Form {
public:
    static constexpr float CaptionWidth = 120;

    // The next `width` pixels of this row, or the rest of it for 0, which also ends the row.
    Engine::Rect Take(float width = 0, float height = RowHeight) {
        // On a screen 800 wide, Take(120) covers x from 10 to 130, and a following Take() gets the
        // remaining 660, up to 790, which leaves the margin free on the right.
        const Engine::Rect rect{m_Pen.x, m_Pen.y, width > 0 ? width : Engine::Screen::Size().x - Margin - m_Pen.x,
                                height};
        m_Pen.x += rect.width;
        // Only the height of the call that ends the row moves the pen down, so the tallest widget
        // must come last: 36 moves it from y 10 to 56, and the double height in Show moves it by
        // 82.
        if (width <= 0) m_Pen = {Margin, m_Pen.y + height + Margin};
        return rect;
    }

    void Show(const std::string& caption, const std::string& text) {
        Gui::Label(Take(CaptionWidth), caption);
        Gui::Label(Take(0, 2 * RowHeight), text);
    }

    void Edit(const std::string& caption, std::string& text, float width) {
        Gui::Label(Take(CaptionWidth), caption);
        text = Gui::TextField(Take(width), text);
        // A positive width never ends a row, so the unused rest is taken just to move the pen
        // down.
        Take();
    }

private:
    static constexpr float Margin = 10;
    static constexpr float RowHeight = 36;

    Engine::Vector2 m_Pen{Margin};
};

}  // namespace

void ExampleAesEncryptor::Describe(Engine::Description& d) {
    d.Field("isRandomVector", isRandomVector);
    d.Field("inputValue", inputValue);
}

void ExampleAesEncryptor::OnGui() {
    Form form;
    // Toggle returns the new state, so a difference means a click. Both results are then dropped,
    // or Decrypt would hand a text made in one mode to the other mode's function.
    if (Gui::Toggle(form.Take(Form::CaptionWidth), isRandomVector,
                    isRandomVector ? "Random Mode" : "customVector = ") != isRandomVector) {
        isRandomVector = !isRandomVector;
        encryptedValue.clear();
        decryptedValue.clear();
    }
    // Taken in both modes, because it also ends the toggle's row.
    const Engine::Rect beside = form.Take();
    if (!isRandomVector) {
        // Two hex digits for each byte, so the bytes 10 and 255 read 0A-FF.
        Gui::Label(beside, fmt::format("{:02X}", fmt::join(customVector, "-")),
                   {.alignment = Engine::Alignment::Right});
        if (Gui::Button(form.Take(), "Generate Vector")) customVector = AesEncryptor::GenerateIV();
    }

    form.Edit("inputValue = ", inputValue, 380);
    const char* encryption = isRandomVector ? "encryptedValue = AesEncryptor.Encrypt(inputValue);"
                                            : "encryptedValue = AesEncryptor.EncryptIV(inputValue, customVector);";
    // Handled before the next row is drawn, so a click shows its result in the same call.
    if (Gui::Button(form.Take(), encryption)) Encrypt();
    form.Show("encryptedValue = ", encryptedValue);
    const char* decryption = isRandomVector ? "decryptedValue = AesEncryptor.DecryptString(encryptedValue);"
                                            : "decryptedValue = AesEncryptor.DecryptIV(encryptedValue, customVector);";
    if (Gui::Button(form.Take(), decryption)) Decrypt();
    form.Show("decryptedValue = ", decryptedValue);
}

void ExampleAesEncryptor::Encrypt() {
    encryptedValue =
        isRandomVector ? AesEncryptor::Encrypt(inputValue) : AesEncryptor::EncryptIV(inputValue, customVector);
    // The old decrypted text belongs to the previous encryption.
    decryptedValue.clear();
}

void ExampleAesEncryptor::Decrypt() {
    const std::optional<std::string> text = isRandomVector ? AesEncryptor::DecryptString(encryptedValue)
                                                           : AesEncryptor::DecryptIV(encryptedValue, customVector);
    // A failed decryption gives no value and looks the same on the screen as an empty text.
    decryptedValue = text.value_or("");
}

void ExampleEncryptPref::Describe(Engine::Description& d) {
    d.Field("saveKey", saveKey);
    d.Field("saveValue", saveValue);
    d.Field("loadKey", loadKey);
}

void ExampleEncryptPref::OnGui() {
    constexpr float FieldWidth = 400;
    Form form;
    form.Edit("saveKey = ", saveKey, FieldWidth);
    form.Edit("saveValue = ", saveValue, FieldWidth);
    // The caption spells out the call with the present contents of the fields, so it changes as
    // they are edited.
    if (Gui::Button(form.Take(), Format(R"(EncryptPrefs.SetString("{0}", "{1}");)", saveKey, saveValue))) Save();
    Gui::Label(form.Take(), result);
    form.Edit("loadKey = ", loadKey, FieldWidth);
    if (Gui::Button(form.Take(), Format(R"(EncryptPrefs.GetString("{0}");)", loadKey))) Load();
    form.Show("loadedValue = ", loadedValue);
}

void ExampleEncryptPref::Save() {
    EncryptPrefs::SetString(saveKey, saveValue);
    EncryptPrefs::Save();
    result = Format(R"(Saved key = "{0}", value = "{1}")", saveKey, saveValue);
    DebugEmpty::Log(result);
}

void ExampleEncryptPref::Load() {
    loadedValue = EncryptPrefs::GetString(loadKey);
    DebugEmpty::LogFormat(R"(Loaded key = "{0}", value = "{1}")", loadKey, loadedValue);
}

// Both values are read once, so what is saved later does not appear in these texts.
void EncryptPrefsSample::OnStart() {
    levelText = Format("SAVE_LEVEL = {0}", EncryptPrefs::GetInt("SAVE_LEVEL"));
    piText = Format("PI = {0}", EncryptPrefs::GetFloat("PI"));
}

void ScriptSample::OnStart() {
    const std::string encrypted = AesEncryptor::Encrypt(SampleSentence);
    DebugEmpty::Log("encText = " + encrypted);
    // If the decryption fails, this line ends after the equals sign.
    DebugEmpty::Log("decText = " + AesEncryptor::DecryptString(encrypted).value_or(""));
}

}  // namespace Zentri
