#include "fuzz/Targets.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/PictureCheck.h"
#include "engine/scene/Application.h"
#include "framework/core/data/CSVData.h"
#include "framework/services/cloud/CloudData.h"
#include "framework/services/prefs/AesEncryptor.h"
#include "framework/services/promotion/CrossPromotionInfo.h"
#include "framework/services/time/TimeSources.h"
#include "game/meta/account/AccountRecords.h"
#include "platform/Files.h"
#include "platform/desktop/CloudFile.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/PreferenceFile.h"

namespace Fuzz {
namespace {

using namespace Zentri;

void Expect(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

// What can be read can be written, and reads back the same.
template <class Record>
void ReadRecord(const std::string& text) {
    using Data = CloudData<Record>;
    const std::string written = Data::ToCloudString(Data::ToCloudValue(text));
    Expect(Data::ToCloudString(Data::ToCloudValue(written)) == written, "a record changed on its way");
}

void Records(std::string_view bytes) {
    const std::string text = Base64::Encode(AsBytes(bytes));
    ReadRecord<Tessary::ClassProgressInfo>(text);
    ReadRecord<Tessary::ResearchInfo>(text);
    ReadRecord<Tessary::Achievement_Record>(text);
}

void ReadAsEveryType(const std::string& stored) {
    Engine::Device().preferences->SetString(EncryptPrefs::EncryptKey("Key"), stored);
    EncryptPrefs::GetInt("Key");
    EncryptPrefs::GetLong("Key");
    EncryptPrefs::GetShort("Key");
    EncryptPrefs::GetFloat("Key");
    EncryptPrefs::GetDouble("Key");
    EncryptPrefs::GetBool("Key");
    EncryptPrefs::GetString("Key");
}

// Once as the stored text, and once as the plain bytes under each type's mark, which chance would never encrypt.
void StoredValues(std::string_view bytes) {
    ReadAsEveryType(std::string(bytes));
    const std::string encrypted = AesEncryptor::Encrypt(std::string(bytes));
    for (const char* mark : {"!I", "!L", "!s", "!F", "!D", "!B", "!S"}) ReadAsEveryType(encrypted + mark);
}

// Whatever the file held, the store goes on, and keeps what it is given.
void Preferences(std::string_view bytes) {
    const std::string folder = Engine::Device().files->DataFolder() + "/store";
    std::filesystem::remove_all(folder);
    Platform::Disk::Replace(folder + "/prefs.json", bytes, Platform::Disk::Durable::No);
    Platform::PreferenceFile store(folder);
    store.SetString("Key", std::string(bytes));
    Expect(store.Save() && Platform::PreferenceFile(folder).GetString("Key") == bytes, "a value was lost");
}

void Backup(std::string_view bytes) {
    const auto values = Platform::CloudFile::Decode(std::string(bytes));
    Expect(!values || Platform::CloudFile::Decode(Platform::CloudFile::Encode(*values).value()), "a backup was lost");
}

void Table(std::string_view bytes) {
    CSVData table;
    table.ParseCSV(bytes);
    for (int line = 0; line <= table.GetLineCount(); ++line) {
        try {
            table.GetBool(line, "KEY_TEXT");
            table.GetString(line, "TEXT_KOR");
            table.GetInt(line, 0, 0, true);
            table.GetLong(line, 1, 0, false);
            table.GetFloat(line, 2, 0, false);
            table.GetDouble(line, 3, 0, true);
        } catch (const std::out_of_range&) {
            // The answer to a cell outside the grid.
        }
    }
}

void TimeReplies(std::string_view bytes) {
    if (const auto time = TimeVarnholt::Parse(bytes)) time->UtcNow().ToString("yyyy-MM-dd HH:mm:ss");
    if (const auto time = TimePellarin::Parse(bytes)) time->UtcNow().ToString("yyyy-MM-dd HH:mm:ss");
}

void Promotion(std::string_view bytes) try {
    const CrossPromotionInfo list = CrossPromotionInfo::Parse(bytes);
    list.GetItem(list.GetItem("Tessary").targetProductName()).GetReferrerUrl("source", "medium", "content");
    list.GetItem_RandomBanner();
} catch (const nlohmann::json::exception&) {
    // The answer to a text that is no JSON, or has a value of the wrong type.
} catch (const std::runtime_error&) {
    // The answer to JSON that is no list.
}

// What the check lets through is decoded, and nothing it refuses ever decodes.
void Pictures(std::string_view bytes) {
    const bool refused = !Engine::PictureCheck::Refusal(bytes).empty();
    const std::optional<Engine::Bitmap> bitmap = Engine::Bitmap::Decode(bytes);
    Expect(!refused || !bitmap, "a refused picture was decoded");
    Expect(!bitmap || std::max(bitmap->Width(), bitmap->Height()) <= Engine::Bitmap::LargestSide,
           "a picture is too large");
}

constexpr Target All[] = {
    {"Records", Records}, {"StoredValues", StoredValues}, {"Preferences", Preferences}, {"Backup", Backup},
    {"Table", Table},     {"TimeReplies", TimeReplies},   {"Promotion", Promotion},     {"Pictures", Pictures},
};

}  // namespace

std::span<const Target> Targets() {
    return All;
}

}  // namespace Fuzz
