#include "platform/desktop/FolderCloudSave.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/Files.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/Overlays.h"

namespace Platform {
namespace {

using Kind = CloudEvent::Kind;
using Value = CloudVariable::Value;

constexpr const char* BackupFile = "backup.json";
constexpr const char* LeaderboardFile = "leaderboards.json";
// The folder may be one that others write to. A whole account's backup takes a few kilobytes, so a file past this is
// damage, and is refused before it is read, not read for seconds and then refused. No file past it is written either,
// since it could not be read back.
constexpr std::size_t LargestFile = 1 << 20;
// What is kept of a board file, which may come from anywhere. A board's name is the service's id, a short identifier;
// the bounds keep what is shown small, and any board file that they allow far below LargestFile.
constexpr std::size_t MostBoards = 100;
constexpr std::size_t LongestBoardName = 128;

Value Merge(CloudPersistence persistence, const Value& held, const Value& arriving) {
    if (persistence == CloudPersistence::Latest || held.index() != arriving.index()) return arriving;
    return persistence == CloudPersistence::Highest ? std::max(held, arriving) : std::min(held, arriving);
}

void MergeInto(CloudFile::Values& values, const std::string& key, CloudPersistence persistence, const Value& arriving) {
    Value& held = values.try_emplace(key, arriving).first->second;
    held = Merge(persistence, held, arriving);
}

// Cut on a character's first byte. Names come from JSON, which holds only UTF-8.
std::string CutName(std::string name) {
    if (name.size() <= LongestBoardName) return name;
    std::size_t end = LongestBoardName;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xc0) == 0x80) --end;
    name.resize(end);
    return name;
}

}  // namespace

FolderCloudSave::FolderCloudSave(std::shared_ptr<Files> files, std::string folder, std::shared_ptr<Overlays> overlays)
    : m_Files(std::move(files)), m_Folder(std::move(folder)), m_Overlays(std::move(overlays)) {}

// A write replaces its file's abandoned temporaries too, but a backup or a board may not be written again for long.
void FolderCloudSave::Start(Options options) {
    m_SaveEnabled = options.cloudSaveEnabled;
    m_Requests.push_back([this, options] {
        for (const char* name : {BackupFile, LeaderboardFile}) Disk::RemoveAbandonedTemporaries(m_Folder + '/' + name);
        if (options.autoSignIn) ReachFolder();
        Report(Kind::InitializeComplete);
    });
    if (options.autoCloudLoad) Download();
}

std::vector<CloudEvent> FolderCloudSave::TakeEvents() {
    for (const auto& request : std::exchange(m_Requests, {})) request();
    return std::exchange(m_Events, {});
}

void FolderCloudSave::SignIn() {
    m_Requests.push_back([this] { Report(Kind::SignInComplete, ReachFolder()); });
}

void FolderCloudSave::Track(std::weak_ptr<CloudVariable> variable) {
    std::erase_if(m_Variables, [](const auto& each) { return each.expired(); });
    m_Variables.push_back(std::move(variable));
}

void FolderCloudSave::Upload() {
    std::vector<CloudVariable> snapshot;
    for (const auto& variable : Variables()) snapshot.push_back(*variable);
    m_Requests.push_back(
        [this, snapshot] { Report(Kind::SaveComplete, m_SaveEnabled && m_SignedIn && WriteBackup(snapshot)); });
}

void FolderCloudSave::Download() {
    m_Requests.push_back([this] { Report(Kind::LoadComplete, m_SaveEnabled && m_SignedIn && ReadBackup()); });
}

void FolderCloudSave::SubmitScore(const std::string& boardId, std::int64_t score) {
    if (!m_SignedIn || boardId.empty()) return;
    MergeInto(m_WaitingScores, CutName(boardId), CloudPersistence::Highest, score);
    m_BoardsFailed = false;
}

// The account that the scores come from is on the disk now. Nobody waits for a score, so it is written at once, and a
// quit after this save does not lose it. A board is sent only at a new best, so the scores wait on through a failed
// write. The store reports a save at every frame, and a folder that refuses the write may hold a large board file to
// read, so the next try waits for the next score: every run ends with one.
void FolderCloudSave::OnPreferencesSaved() {
    if (m_WaitingScores.empty() || m_BoardsFailed) return;
    CloudFile::Values boards = ReadBoards();
    // Room for a new board of ours is made by dropping one of the others.
    const auto isOthers = [this](const auto& board) { return !m_WaitingScores.contains(board.first); };
    for (const auto& [id, score] : m_WaitingScores) {
        const auto others = std::ranges::find_if(boards.rbegin(), boards.rend(), isOthers);
        if (!boards.contains(id) && boards.size() >= MostBoards && others != boards.rend()) {
            boards.erase(std::next(others).base());
        }
        MergeInto(boards, id, CloudPersistence::Highest, score);
    }
    m_BoardsFailed = !Write(LeaderboardFile, boards);
    if (!m_BoardsFailed) m_WaitingScores.clear();
}

void FolderCloudSave::ShowLeaderboard(const std::string& boardId) {
    std::vector<Overlays::Score>& scores = m_Overlays->leaderboard.emplace();
    const std::string shown = CutName(boardId);
    for (const auto& [id, best] : ReadBoards()) {
        if (shown.empty() || id == shown) scores.push_back({id, std::get<std::int64_t>(best)});
    }
}

bool FolderCloudSave::ReachFolder() {
    std::error_code error;
    std::filesystem::create_directories(m_Folder, error);
    const bool reached = std::filesystem::is_directory(m_Folder, error);
    if (!reached) Report(Kind::SignInFailed, false);
    // A failure is told as a change even to one who was signed out already, so that whoever waits for the change
    // learns that the attempt has ended.
    if (std::exchange(m_SignedIn, reached) != reached || !reached) Report(Kind::SignedInChanged, reached);
    return reached;
}

// Keys that this build does not know stay in the backup.
bool FolderCloudSave::WriteBackup(const std::vector<CloudVariable>& variables) {
    CloudFile::Values backup = Read(BackupFile).value_or(CloudFile::Values());
    for (const CloudVariable& variable : variables) {
        MergeInto(backup, variable.key, variable.persistence, variable.value);
    }
    return Write(BackupFile, backup);
}

// The whole backup is checked before any variable takes a value from it.
bool FolderCloudSave::ReadBackup() {
    std::optional<CloudFile::Values> backup = Read(BackupFile);
    if (!backup) return false;

    const auto variables = Variables();
    std::vector<Value> merged;
    for (const auto& variable : variables) {
        if (variable->required && !backup->contains(variable->key)) return false;
        const Value& stored = backup->try_emplace(variable->key, variable->defaultValue).first->second;
        if (stored.index() != variable->value.index()) return false;
        merged.push_back(Merge(variable->persistence, variable->value, stored));
        if (variable->accepts && !variable->accepts(merged.back())) return false;
    }
    bool changed = false;
    for (std::size_t i = 0; i < variables.size(); ++i) {
        changed |= std::exchange(variables[i]->value, merged[i]) != merged[i];
    }
    if (changed) Report(Kind::NewValues);
    return true;
}

std::vector<std::shared_ptr<CloudVariable>> FolderCloudSave::Variables() const {
    std::vector<std::shared_ptr<CloudVariable>> variables;
    for (const auto& each : m_Variables) {
        if (auto variable = each.lock()) variables.push_back(std::move(variable));
    }
    return variables;
}

// Only scores are boards. A name cut to its bound may meet another, and then the better score stands.
CloudFile::Values FolderCloudSave::ReadBoards() const {
    CloudFile::Values boards;
    for (auto& [id, best] : Read(LeaderboardFile).value_or(CloudFile::Values())) {
        if (boards.size() == MostBoards) break;
        if (std::holds_alternative<std::int64_t>(best)) MergeInto(boards, CutName(id), CloudPersistence::Highest, best);
    }
    return boards;
}

std::optional<CloudFile::Values> FolderCloudSave::Read(const char* name) const {
    const std::optional<std::string> text = m_Files->ReadAtMost(m_Folder + '/' + name, LargestFile);
    return text ? CloudFile::Decode(*text) : std::nullopt;
}

bool FolderCloudSave::Write(const char* name, const CloudFile::Values& values) {
    const std::optional<std::string> text = CloudFile::Encode(values);
    return text && text->size() <= LargestFile && m_Files->Write(m_Folder + '/' + name, *text);
}

}  // namespace Platform
