#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/graphics/Texture.h"
#include "engine/video/VideoDevice.h"

namespace Tumbo {

// Plays a video file into a texture, with its sound. Its position runs on the engine's real time, and a picture is
// decoded only when the texture is drawn: so the game behaves alike whether or not anything is seen or heard, and every
// seek is exact and done at once. Disabling it pauses it.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // `address` is a resource name such as "video/intro.webm", an absolute path or a "file://" address. Closes what was
    // open. `ready` or `failed` follows in the next update.
    void Open(std::string address);
    void Close();
    const std::string& Address() const { return address; }
    // From `ready` on.
    bool IsOpen() const { return open; }
    // All zero until a file has been opened.
    VideoInfo Info() const;

    // Asked before the file is ready, it starts then. At the end, it starts again from the beginning.
    void Play();
    // Holds the position and the picture.
    void Pause();
    // Pauses and goes back to the beginning.
    void Stop();
    bool IsPlaying() const { return open && playing; }

    void SeekMs(float milliseconds);
    float TimeMs() const;

    // From 0 to 1.
    void SetVolume(float newVolume);
    float Volume() const { return volume; }

    // For a raw image or a sprite renderer. It stays the same from file to file, and is blank while none is open.
    const Texture& Output() const { return output; }

    bool loop = false;

    Event<> ready;
    Event<> finished; // not while it loops
    Event<const std::string&> failed;

protected:
    void Update() override;
    void OnDisable() override { Pause(); }

private:
    struct Playhead;

    void OpenFile();
    void Advance();
    void SyncSound();

    std::shared_ptr<Playhead> playhead; // shared with the texture, which may outlive the player
    Texture output;
    std::string address, failure;
    bool announcementOwed = false, open = false, playing = false;
    float volume = 1;
    std::unique_ptr<Voice> voice;
};

} // namespace Tumbo
