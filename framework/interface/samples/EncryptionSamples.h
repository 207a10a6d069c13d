#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/services/prefs/AesEncryptor.h"

// Demonstrations of the encryption, for a developer to place in a test scene.
namespace Zentri {

inline constexpr char SampleSentence[] = "Seventeen minds wake on a dark plain.";

// A debug screen that encrypts and decrypts a text, with a random vector or a chosen one.
class ExampleAesEncryptor : public Engine::Component {
public:
    bool isRandomVector = true;
    Bytes customVector = AesEncryptor::GenerateIV();
    std::string inputValue = SampleSentence;
    std::string encryptedValue;
    std::string decryptedValue;

    void Describe(Engine::Description& d) override;
    void OnGui() override;

private:
    void Encrypt();
    void Decrypt();
};

// A debug screen that saves and loads a text in the encrypted preferences.
class ExampleEncryptPref : public Engine::Component {
public:
    std::string saveKey = "LASTWORD";
    std::string saveValue = SampleSentence;
    std::string result;
    std::string loadKey;
    std::string loadedValue;

    void Describe(Engine::Description& d) override;
    void OnGui() override;

private:
    void Save();
    void Load();
};

// Reads two numbers from the encrypted preferences.
class EncryptPrefsSample : public Engine::Component {
public:
    std::string levelText;
    std::string piText;

    void OnStart() override;
};

// Encrypts a sentence and decrypts it again.
class ScriptSample : public Engine::Component {
public:
    void OnStart() override;
};

}  // namespace Zentri
