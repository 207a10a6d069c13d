/*
 * Holds fixed dialog texts and builds those that mention the cloud service. A Naming stores only
 * the words around the name and becomes a string when one is asked for, so the constants need no
 * setting at compile time. The name is read from the application's settings at each conversion.
 * Texts without the name are plain character arrays.
 */
#pragma once

#include <string>

#include "engine/scene/Application.h"

// What the cloud manager's dialogs say.
namespace Zentri::CloudTexts {

inline const std::string& CLOUD_NAME() {
    return Engine::Application::Setting("cloudName");
}

// A text with the service's name in it.
struct Naming {
    const char* before = "";
    const char* after = "";

    // Implicit, so a Naming passes wherever a std::string parameter is taken, just as the plain
    // arrays do. A cloudName of "Cloud" turns the sign-in question into "Would you like to sign in
    // to the Cloud?".
    operator std::string() const { return before + CLOUD_NAME() + after; }
};

inline constexpr Naming CLOUD_SIGNED_IN_RESULT_TITLE;
inline constexpr Naming CLOUD_NOT_SIGNED_IN_TITLE{"You need to sign-in to the "};
inline constexpr Naming CLOUD_NOT_SIGNED_IN_MESSAGE{"Would you like to sign in to the ", "?"};
inline constexpr char CLOUD_SUCCESS_SIGNED_IN_MESSAGE[] = "Sign-in succeeded";
inline constexpr Naming CLOUD_FAILED_SIGNED_IN_MESSAGE{"Sign-in failed with "};

inline constexpr char CLOUD_BACKUP_TITLE[] = "Backup";
inline constexpr char CLOUD_BACKUP_MESSAGE[] = "Are you sure you want to back up your data to the cloud?";
inline constexpr char CLOUD_BACKUP_SUCCESS_TITLE[] = "Backup";
inline constexpr Naming CLOUD_BACKUP_SUCCESS_MESSAGE{"Your data has been backed up to the "};
inline constexpr char CLOUD_BACKUP_FAILED_TITLE[] = "Backup failed";

inline constexpr char CLOUD_LOAD_TITLE[] = "Restore";
inline constexpr char CLOUD_LOAD_MESSAGE[] = "Do you want to recover data from the cloud?";
inline constexpr char CLOUD_LOAD_SUCCESS_TITLE[] = "Restore";
inline constexpr Naming CLOUD_LOAD_SUCCESS_MESSAGE{"Restored with data from the "};
inline constexpr char CLOUD_LOAD_FAILED_TITLE[] = "Restore failed";

inline constexpr char RESTART_GAME_TITLE[] = "Exit the game";
inline constexpr char RESTART_GAME_MESSAGE[] = "Relaunch the app.";
// The cloud manager shows this for a failed sign-in, backup or restore alike.
inline constexpr char CHECK_NETWORK_CONNECTION_MESSAGE[] = "Please check your internet connection.";

inline constexpr char APP_QUIT_TITLE[] = "Quit";
inline constexpr char APP_QUIT_MESSAGE[] = "Are you really want to quit?";
inline constexpr char CLIENT_UPDATE_NEEDED_TITLE[] = "Update";
inline constexpr char CLIENT_UPDATE_NEEDED_MESSAGE[] = "Go to update";

}  // namespace Zentri::CloudTexts
