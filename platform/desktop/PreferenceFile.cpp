#include "platform/desktop/PreferenceFile.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/sha.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/JsonDepth.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/Notice.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Damaged : std::exception {};

// JSON holds only UTF-8, so other bytes are stored as this mark and their hexadecimal digits.
constexpr char HexMark = '\0';

bool IsUtf8(const std::string& bytes) {
    try {
        return !Json(bytes).dump().empty();
    } catch (const Json::type_error&) {
        return false;
    }
}

std::string EncodeText(const std::string& bytes) {
    if (!bytes.starts_with(HexMark) && IsUtf8(bytes)) return bytes;
    std::string text(1, HexMark);
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

template <class T, class... Base>
T ParseNumber(std::string_view text, Base... base) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size()) throw Damaged();
    return number;
}

std::string DecodeText(std::string_view text) {
    if (!text.starts_with(HexMark)) return std::string(text);
    std::string bytes;
    for (std::size_t at = 1; at < text.size(); at += 2) bytes += ParseNumber<unsigned char>(text.substr(at, 2), 16);
    return bytes;
}

// JSON has no NaN or infinity either; those are stored as texts.
Json EncodeFloat(float value) {
    return std::isfinite(value) ? Json(value) : Json(fmt::format("{}", value));
}

template <class T>
T DecodeNumber(const Json& value) {
    const double number = value.get<double>();
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) throw Damaged();
    return static_cast<T>(number);
}

// The file ends with a digest of its content, so that a change of any value is found, whether or not the file still
// parses. The digest covers the content as the writer lays it out: every member but the digest, in order, with the
// writer's spaces and line breaks, up to the object's last line. So a file to which an editor or a sync tool gave other
// spaces, line ends or a byte-order mark still holds its digest, and so does one of the earlier builds, which hashed
// the bytes it wrote in this very layout. A reader from before the digest takes the file for damage, since the digest
// is not a section of values.
constexpr std::string_view DigestHead = ",\n \"sha256\": \"";
constexpr std::string_view DigestTail = "\"\n}\n";
constexpr char DigestMember[] = "sha256";

// The crypto library may have no SHA-256 to give, as when its configuration asks for a provider that is not there.
// Then no digest can be written or checked, and a save is neither written nor taken for damage.
class NoDigest : public std::runtime_error {
public:
    NoDigest() : std::runtime_error(fmt::format("the crypto library cannot compute SHA-256 ({})", LibraryError())) {}

private:
    static std::string LibraryError() {
        char text[256] = "no reason given";
        if (const unsigned long error = ERR_get_error()) ERR_error_string_n(error, text, sizeof text);
        ERR_clear_error();
        return text;
    }
};

std::string Digest(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    if (!SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest)) throw NoDigest();
    std::string text;
    for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Layout(Json file) {
    file.erase(DigestMember);
    std::string bytes = file.dump(1);
    bytes.resize(bytes.size() - std::string_view("\n}").size());
    return bytes;
}

std::string Encode(const PreferenceFile::Values& values) {
    Json file{{"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
    for (const auto& [key, value] : values) {
        const std::string name = EncodeText(key);
        if (const auto* whole = std::get_if<int>(&value)) file["ints"][name] = *whole;
        if (const auto* real = std::get_if<float>(&value)) file["floats"][name] = EncodeFloat(*real);
        if (const auto* text = std::get_if<std::string>(&value)) file["strings"][name] = EncodeText(*text);
    }
    const std::string bytes = Layout(std::move(file));
    return bytes + std::string(DigestHead) + Digest(bytes) + std::string(DigestTail);
}

bool HoldsItsDigest(const Json& file) {
    const Json& digest = file.at(DigestMember);
    return digest.is_string() && digest.get<std::string>() == Digest(Layout(file));
}

PreferenceFile::Value DecodeValue(const std::string& section, const Json& value) {
    if (section == "ints" && value.is_number_integer()) return DecodeNumber<int>(value);
    if (section == "floats" && value.is_number()) return DecodeNumber<float>(value);
    if (section == "floats" && value.is_string()) return ParseNumber<float>(value.get<std::string>());
    if (section == "strings" && value.is_string()) return DecodeText(value.get<std::string>());
    throw Damaged();
}

// What one of the two files turned out to hold.
struct Copy {
    enum class State { Missing, Damaged, Unsigned, Verified };

    State state = State::Missing;
    PreferenceFile::Values values;
};

// The file is an object of sections, each an object of values. Anything deeper is damage, and is found before the
// parser builds it, since checking the digest copies the document, and a copy recurses once for each level.
constexpr std::size_t FileDepth = 2;

Copy Decode(const std::string& bytes) {
    if (!IsJsonWithin(bytes, FileDepth)) throw Damaged();
    const Json file = Json::parse(bytes, nullptr, false);
    if (!file.is_object() || file.empty()) throw Damaged();
    const bool hasDigest = file.contains(DigestMember);
    if (hasDigest && !HoldsItsDigest(file)) throw Damaged();
    Copy copy{hasDigest ? Copy::State::Verified : Copy::State::Unsigned, {}};
    for (const auto& [section, entries] : file.items()) {
        if (section == DigestMember) continue;
        if (!entries.is_object()) throw Damaged();
        for (const auto& [key, value] : entries.items()) copy.values[DecodeText(key)] = DecodeValue(section, value);
    }
    return copy;
}

// Anything but a regular file of a sane size is damage: a folder, a device or a pipe would never end, or never
// answer, and a huge file would hold the start. The disk tells them apart before a byte is read. A failure to read a
// regular file throws, and leaves it alone, since it may be whole; so does a digest that cannot be checked.
Copy ReadCopy(const std::string& file) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error))) return {};
    try {
        return Decode(Disk::Read(file, Disk::Links::Refuse, PreferenceFile::LargestFile));
    } catch (const NoDigest& failure) {
        throw NoticeError(NoticeKind::SaveUnreadable, file, fmt::format("cannot check {}: {}", file, failure.what()));
    } catch (const Damaged&) {
        return {Copy::State::Damaged, {}};
    } catch (const Disk::NotAFile&) {
        return {Copy::State::Damaged, {}};
    } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::is_a_directory && failure.code() != std::errc::file_too_large) {
            throw NoticeError(NoticeKind::SaveUnreadable, file, failure.what());
        }
        return {Copy::State::Damaged, {}};
    }
}

// Of each file, the copies set aside last. They are numbered on from the highest, so these are the highest numbers.
constexpr std::size_t KeptAside = 3;
// Numbers of copies stay below this; past it they start again from 1.
constexpr int AsideNumbers = 1'000'000'000;

// The names of the copies of a file set aside so far, by their numbers.
std::map<int, std::string> CopiesAside(const std::string& file) {
    const fs::path path(file);
    const std::string mark = path.filename().string() + ".damaged-";
    std::map<int, std::string> copies;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(mark)) continue;
        const std::string_view digits = std::string_view(name).substr(mark.size());
        int number = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (failure == std::errc() && number > 0 && number < AsideNumbers && fmt::format("{}", number) == digits) {
            copies[number] = entry.path();
        }
    }
    return copies;
}

// The name the file has now; empty when someone removed it meanwhile, since it then needs no setting aside. Only
// copies that this names are ever removed, and of those the newest are kept.
std::string SetAside(const std::string& file) {
    std::map<int, std::string> copies = CopiesAside(file);
    std::string aside;
    // A link that leads nowhere is a name taken all the same.
    const int last = copies.empty() ? 0 : copies.rbegin()->first;
    for (int number = last + 1 < AsideNumbers ? last + 1 : 1; aside.empty() || fs::exists(fs::symlink_status(aside));
         ++number) {
        aside = fmt::format("{}.damaged-{}", file, number);
    }
    std::error_code error;
    fs::rename(file, aside, error);
    if (error == std::errc::no_such_file_or_directory && !fs::exists(fs::symlink_status(file))) return {};
    if (error) throw fs::filesystem_error("cannot set aside " + file, file, aside, error);
    Notice(fmt::format("{} is damaged, and was set aside as {}", file, aside));
    while (copies.size() >= KeptAside) {
        fs::remove(copies.begin()->second, error);
        copies.erase(copies.begin());
    }
    return aside;
}

}  // namespace

// A file without a digest beside a last good copy was put there by someone or something else, and is damage. Alone in
// its folder it is a first start or an import, and is read as it stands. When prefs.json verifies it is newer than the
// copy, or as new, since it is written first. The player hears once of what the start found: where the game goes on
// from, and where what was damaged is kept.
PreferenceFile::PreferenceFile(const std::string& folder)
    : m_File(folder + "/prefs.json"), m_BackupFile(m_File + ".bak") {
    using enum Copy::State;
    Copy main = ReadCopy(m_File);
    if (main.state == Verified) {
        m_Values = std::move(main.values);
        return;
    }
    Copy backup = ReadCopy(m_BackupFile);
    std::string aside = backup.state == Damaged ? SetAside(m_BackupFile) : "";
    if (main.state == Unsigned && backup.state != Verified) {
        m_Values = std::move(main.values);
        if (!aside.empty()) Notice(NoticeKind::SaveSetAside, aside, "going on from the last good save, " + m_File);
        return;
    }
    if (std::string mainAside = main.state != Missing ? SetAside(m_File) : ""; !mainAside.empty()) {
        aside = std::move(mainAside);
    }
    if (backup.state == Verified || backup.state == Unsigned) {
        m_Values = std::move(backup.values);
        Notice(aside.empty() ? NoticeKind::SaveRestored : NoticeKind::SaveSetAside, aside,
               "going on from the last good save, " + m_BackupFile);
        m_Changed = true;
    } else if (!aside.empty()) {
        Notice(
            NoticeKind::SaveLost, folder,
            fmt::format("no copy of the save could be read, so progress starts anew; the damaged ones are kept in {}",
                        folder));
    }
}

int PreferenceFile::Peek(const std::string& folder, const std::string& key, int fallback) {
    for (const std::string& file : {folder + "/prefs.json", folder + "/prefs.json.bak"}) {
        try {
            const Copy copy = ReadCopy(file);
            if (copy.state == Copy::State::Missing || copy.state == Copy::State::Damaged) continue;
            const auto entry = copy.values.find(key);
            const int* value = entry == copy.values.end() ? nullptr : std::get_if<int>(&entry->second);
            return value ? *value : fallback;
        } catch (const std::exception&) {
            continue;
        }
    }
    return fallback;
}

int PreferenceFile::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float PreferenceFile::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string PreferenceFile::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void PreferenceFile::DeleteKey(const std::string& key) {
    if (m_Values.erase(key) > 0) Change();
}

void PreferenceFile::DeleteAll() {
    if (!m_Values.empty()) Change();
    m_Values.clear();
}

// A file that its reader would refuse is never written, so a save over the bound fails as one on a full disk does.
// While saving fails, every frame tries again; the player hears when it starts to fail, and of each change that is
// lost with it, but stderr only once.
bool PreferenceFile::Save() {
    if (!m_Changed) return true;
    const bool changedSinceTry = std::exchange(m_ChangedSinceTry, false);
    try {
        const std::string bytes = Encode(m_Values);
        if (bytes.size() > LargestFile) {
            throw std::runtime_error(fmt::format("{} would be {} bytes, more than the {} that are read back", m_File,
                                                 bytes.size(), LargestFile));
        }
        Disk::Replace(m_File, bytes);
        // The first copy is on the disk by now, so the frame need not wait for the second.
        Disk::Replace(m_BackupFile, bytes, Disk::Durable::No);
    } catch (const std::runtime_error& error) {
        if (!std::exchange(m_Failing, true)) {
            Notice(NoticeKind::SavingStopped, error.what(),
                   fmt::format("progress is not being saved: {}. The last save is intact.", error.what()));
        } else if (changedSinceTry) {
            Notice(NoticeKind::SavingStopped, error.what(), {});
        }
        return false;
    }
    if (std::exchange(m_Failing, false)) Notice(NoticeKind::SavingResumed, {}, "progress is being saved again");
    m_Changed = false;
    return true;
}

template <class T>
T PreferenceFile::Get(const std::string& key, const T& fallback) const {
    const auto entry = m_Values.find(key);
    const T* value = entry == m_Values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void PreferenceFile::Set(const std::string& key, Value value) {
    const auto entry = m_Values.find(key);
    if (entry != m_Values.end() && entry->second == value) return;
    m_Values.insert_or_assign(key, std::move(value));
    Change();
}

void PreferenceFile::Change() {
    m_Changed = true;
    m_ChangedSinceTry = true;
}

}  // namespace Platform
