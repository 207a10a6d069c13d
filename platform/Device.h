#pragma once

#include <memory>
#include <string>

namespace Platform {

class Advertising;
class Analytics;
class AudioOutput;
class CloudSave;
class Files;
class Gallery;
class Http;
class Links;
class Network;
class Preferences;
class ShareSheet;
class Vibrator;
class Window;

// Everything that the game asks of the machine it runs on. A launcher fills it in; a test swaps members for fakes.
// The members are shared pointers so that this header need not include every interface.
struct Device {
    std::string language = "en";  // ISO 639-1
    std::shared_ptr<Advertising> advertising;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<AudioOutput> audio;  // null when the game runs silent
    std::shared_ptr<CloudSave> cloudSave;
    std::shared_ptr<Files> files;
    std::shared_ptr<Gallery> gallery;
    std::shared_ptr<Http> http;
    std::shared_ptr<Links> links;
    std::shared_ptr<Network> network;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<ShareSheet> shareSheet;
    std::shared_ptr<Vibrator> vibrator;
    std::shared_ptr<Window> window;
};

}  // namespace Platform
