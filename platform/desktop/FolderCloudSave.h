#pragma once

#include <functional>
#include <string>

#include "platform/CloudSave.h"
#include "platform/desktop/CloudFile.h"

namespace Platform {

class Files;
struct Overlays;

// A cloud that is a folder, which a player may keep in step between machines. Signing in is reaching that folder.
// Requests are carried out by the next TakeEvents, so a replayed run sees each complete in the same frame.
class FolderCloudSave final : public CloudSave {
public:
    FolderCloudSave(std::shared_ptr<Files> files, std::string folder, std::shared_ptr<Overlays> overlays);

    void Start(Options options) override;
    std::vector<CloudEvent> TakeEvents() override;

    bool IsSignedIn() const override { return m_SignedIn; }
    void SignIn() override;

    void Track(std::weak_ptr<CloudVariable> variable) override;
    void Upload() override;
    void Download() override;

    void SubmitScore(const std::string& boardId, std::int64_t score) override;
    void OnPreferencesSaved() override;
    void ShowLeaderboard(const std::string& boardId) override;

private:
    void Report(CloudEvent::Kind kind, bool success = true) { m_Events.push_back({kind, success}); }
    bool ReachFolder();
    bool WriteBackup(const std::vector<CloudVariable>& variables);
    bool ReadBackup();

    std::vector<std::shared_ptr<CloudVariable>> Variables() const;
    CloudFile::Values ReadBoards() const;
    std::optional<CloudFile::Values> Read(const char* name) const;
    // Fails, and leaves the file as it was, when the text would be more than a read takes.
    bool Write(const char* name, const CloudFile::Values& values);

    std::shared_ptr<Files> m_Files;
    std::string m_Folder;
    std::shared_ptr<Overlays> m_Overlays;
    bool m_SaveEnabled = false;
    bool m_SignedIn = false;
    std::vector<std::weak_ptr<CloudVariable>> m_Variables;
    std::vector<std::function<void()>> m_Requests;
    std::vector<CloudEvent> m_Events;
    CloudFile::Values m_WaitingScores;  // the best of each board since the last board file that was written
    bool m_BoardsFailed = false;        // the last board write failed, and no score has come since
};

}  // namespace Platform
