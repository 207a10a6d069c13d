/*
 * Serves files from a Linux disk and finds the asset folder, the data folder and a font with
 * Hangul. The lookups throw when they find nothing usable, while reads turn a system error into an
 * empty result. Write, WriteCache and Append all pass through TryWriting, which remembers the
 * failing paths under a mutex so that a lasting failure is announced once.
 */
#include "platform/desktop/DesktopFiles.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/desktop/Disk.h"
#include "platform/desktop/Notice.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Pairs a fontconfig object with its own destroy function, so that a throw frees it too. A null
// pointer is never passed to that function.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const FcChar8* FontText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// Fontconfig answers with the nearest font even when none fits the request, so a match proves
// nothing until one Hangul syllable is looked up in it. The character set still belongs to the
// pattern and is not freed here.
bool HasHangul(const FcPattern& font) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(&font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, U'\uD55C');
}

}  // namespace

DesktopFiles::DesktopFiles(std::string assetFolder, std::string dataFolder)
    : m_AssetFolder(std::move(assetFolder)), m_DataFolder(std::move(dataFolder)) {}

std::string DesktopFiles::FindAssetFolder() {
    // The link names the running program itself, so the result does not depend on the working
    // directory. A program in /usr/bin tries /usr/bin/assets and then /usr/share/tessary/assets.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {"assets", "../share/tessary/assets"}) {
        if (fs::is_directory(programFolder / place)) return fs::canonical(programFolder / place);
    }
    throw std::runtime_error("there is no assets folder in " + programFolder.string() + " or its ../share/tessary");
}

// A relative folder would depend on where the game was started, so it counts as none.
std::string DesktopFiles::DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / "tessary";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return fs::path(home) / ".local/share/tessary";
    throw std::runtime_error(
        "neither XDG_DATA_HOME nor HOME names an absolute folder; name a data folder with --data-dir");
}

std::string DesktopFiles::FontFile(bool bold) const {
    const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Owned<FcPattern> wanted(FcNameParse(FontText("NanumSquareRound,NanumGothic:lang=ko")), FcPatternDestroy);
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Matching expects both substitutions first: the configuration's rules, then defaults for what
    // is still unset. The weight is added before them so that the rules can see it.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Owned<FcPattern> font(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!font || !HasHangul(*font) || FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("there is no font with Hangul; install the package fonts-nanum");
    }
    // The text belongs to `font`, which is freed on return; the returned string has copied it by
    // then.
    return reinterpret_cast<const char*>(file);
}

bool DesktopFiles::Exists(const std::string& path) const {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> DesktopFiles::Read(const std::string& path) const {
    try {
        return Disk::Read(path, Disk::Links::Follow);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> DesktopFiles::ReadAtMost(const std::string& path, std::size_t most) const {
    try {
        return Disk::Read(path, Disk::Links::Refuse, most);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool DesktopFiles::Write(const std::string& path, std::string_view bytes) {
    return TryWriting(path, [&] { Disk::Replace(path, bytes); });
}

bool DesktopFiles::WriteCache(const std::string& path, std::string_view bytes) {
    return TryWriting(path, [&] { Disk::Replace(path, bytes, Disk::Durable::No); });
}

bool DesktopFiles::Append(const std::string& path, std::string_view bytes) {
    return TryWriting(path, [&] { Disk::Append(path, bytes); });
}

bool DesktopFiles::Remove(const std::string& path) {
    std::error_code ignored;
    // False also when there was nothing to remove.
    return fs::remove(path, ignored);
}

std::vector<std::string> DesktopFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened yields the end iterator, and so an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
    }
    // A directory has no defined order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::vector<Files::Entry> DesktopFiles::Entries(const std::string& folder) const {
    std::vector<Entry> entries;
    for (const std::string& name : List(folder)) {
        const fs::path path = fs::path(folder) / name;
        // Each call clears its code on success, so with a single one a good time would hide a
        // failed size. A file that vanished after List saw it is dropped here.
        std::error_code noSize;
        std::error_code noTime;
        Entry entry{name, fs::file_size(path, noSize), fs::last_write_time(path, noTime)};
        if (!noSize && !noTime) entries.push_back(std::move(entry));
    }
    return entries;
}

bool DesktopFiles::TryWriting(const std::string& path, const std::function<void()>& write) {
    try {
        // Runs before the lock is taken, so a slow disk does not hold up writes on other threads.
        write();
        const std::lock_guard lock(m_FailingMutex);
        m_FailingFiles.erase(path);
        return true;
    } catch (const std::system_error& error) {
        const std::lock_guard lock(m_FailingMutex);
        // The insertion succeeds only for a path not already failing: three failures in a row give
        // one notice, and after a success the next failure is announced again.
        if (m_FailingFiles.insert(path).second) Notice(error.what());
        return false;
    }
}

}  // namespace Platform
