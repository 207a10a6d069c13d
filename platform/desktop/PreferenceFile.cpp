#include "platform/desktop/PreferenceFile.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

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

std::string Encode(const PreferenceFile::Values& values) {
    Json file{{"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
    for (const auto& [key, value] : values) {
        const std::string name = EncodeText(key);
        if (const auto* whole = std::get_if<int>(&value)) file["ints"][name] = *whole;
        if (const auto* real = std::get_if<float>(&value)) file["floats"][name] = EncodeFloat(*real);
        if (const auto* text = std::get_if<std::string>(&value)) file["strings"][name] = EncodeText(*text);
    }
    return file.dump(1) + '\n';
}

PreferenceFile::Value DecodeValue(const std::string& section, const Json& value) {
    if (section == "ints" && value.is_number_integer()) return DecodeNumber<int>(value);
    if (section == "floats" && value.is_number()) return DecodeNumber<float>(value);
    if (section == "floats" && value.is_string()) return ParseNumber<float>(value.get<std::string>());
    if (section == "strings" && value.is_string()) return DecodeText(value.get<std::string>());
    throw Damaged();
}

PreferenceFile::Values Decode(const std::string& bytes) {
    const Json file = Json::parse(bytes, nullptr, false);
    if (!file.is_object() || file.empty()) throw Damaged();
    PreferenceFile::Values values;
    for (const auto& [section, entries] : file.items()) {
        if (!entries.is_object()) throw Damaged();
        for (const auto& [key, value] : entries.items()) values[DecodeText(key)] = DecodeValue(section, value);
    }
    return values;
}

// A link or a pipe in the file's place is never read through; it is set aside like any other damage.
std::string ReadFile(const std::string& file) {
    try {
        return Disk::Read(file);
    } catch (const Disk::NotAFile&) {
        throw Damaged();
    }
}

void SetAside(const std::string& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file, number);
    fs::rename(file, aside);
    Notice(NoticeKind::SaveSetAside, aside, fmt::format("{} is damaged, and was set aside as {}", file, aside));
}

}  // namespace

PreferenceFile::PreferenceFile(const std::string& folder)
    : m_File(folder + "/prefs.json"), m_BackupFile(m_File + ".bak") {
    if (Load(m_File) || !Load(m_BackupFile)) return;
    Notice(NoticeKind::SaveRestored, {}, "going on from the last good save, " + m_BackupFile);
    m_Changed = true;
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
    if (m_Values.erase(key) > 0) m_Changed = true;
}

void PreferenceFile::DeleteAll() {
    if (!m_Values.empty()) m_Changed = true;
    m_Values.clear();
}

bool PreferenceFile::Save() {
    if (!m_Changed) return true;
    const std::string bytes = Encode(m_Values);
    try {
        Disk::Replace(m_File, bytes);
        // The first copy is on the disk by now, so the frame need not wait for the second.
        Disk::Replace(m_BackupFile, bytes, Disk::Durable::No);
    } catch (const std::system_error& error) {
        if (!std::exchange(m_Failing, true)) {
            Notice(NoticeKind::SavingStopped, error.what(),
                   fmt::format("progress is not being saved: {}. The last save is intact.", error.what()));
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
    m_Changed = true;
}

bool PreferenceFile::Load(const std::string& file) {
    if (!fs::exists(file)) return false;
    try {
        m_Values = Decode(ReadFile(file));
        return true;
    } catch (const Damaged&) {
        SetAside(file);
        return false;
    }
}

}  // namespace Platform
