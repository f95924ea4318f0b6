// The sound output on SDL2_mixer, 44.1 kHz stereo. A looping voice is music: it streams
// through the mixer's one music stream, decoded while it plays, at the volume of that
// stream. Every other voice is a mixer channel playing the clip decoded in full (WAV or
// Ogg Vorbis). Only one looping voice can stream at a time: a second one waits, silent,
// and streams once the first is stopped. The output opens on a thread of its own, since
// reaching a sound server can take long, and that thread opens the mixer's library too.
// Calls made meanwhile do not wait: voices started are played, with their last volume,
// once the output is open (those stopped before are not), a reset is done then, and a clip
// to prepare is left to its first play. Ok() and StreamingVoice() wait for the opening.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/SdlThread.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class MixerLibrary;

class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;
    // Clips longer than this are made ready to stream (their header is read, nothing is
    // decoded); shorter ones are decoded ahead, since they are played as effects.
    static constexpr float kStreamLongerThan = 10.0f;

    // Starts opening the output and returns, unless told to wait for BeginOpening; Ok() tells
    // whether it worked. A failure is one warning that sound is off and why; what the sound
    // library said meanwhile is one info line. Both are logged by the first call after the
    // opening, on the caller's thread.
    explicit MixerAudioDevice(int bufferSamples = 1024, bool openNow = true);
    // Starts opening the output, once.
    void BeginOpening();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    bool Ok() {
        Settle();
        return open_;
    }

    void Prepare(const AudioClip& clip) override;
    int Start(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    // Stops every voice; opens the output again unless it already has that buffer size.
    bool Reset(int bufferSamples) override;

    // The looping voice that streams now, or 0.
    int StreamingVoice() {
        Settle();
        return streaming_.voice;
    }
    // Once the output has opened, plays what was asked for meanwhile; called every frame.
    void Poll() { Ready(); }

private:
    // What the device made of one clip: its decoded form, its opened stream, or both.
    struct Handles {
        MixerAudioDevice* owner = nullptr;
        std::string file;
        std::string name;
        Mix_Chunk* chunk = nullptr;
        _Mix_Music* music = nullptr;
        bool chunkFailed = false;
        bool musicFailed = false;
        ~Handles();
        void Free();
    };
    struct Music {
        int voice = 0;
        std::shared_ptr<Handles> clip;
        float volume = 1.0f;
    };
    // A voice asked for while the output was still opening.
    struct Pending {
        Music music;
        bool loop = false;
    };

    // What the opening thread does: starts SDL's sound and opens the output.
    void OpenOutput(int bufferSamples);
    // Waits for the opening thread, once, and logs what it found; false when there was none
    // to wait for.
    bool Join();
    // Starts the opening unless begun, joins it, and plays what was asked for meanwhile.
    void Settle();
    // Whether the opening is over (settled if it just ended); never waits.
    bool Ready();
    bool Open(int bufferSamples);
    // Stops every voice, streaming or waiting.
    void HaltAll();
    int ChannelOf(int voice) const;
    std::shared_ptr<Handles> HandlesOf(const AudioClip& clip);
    bool Decode(Handles& h);
    bool OpenStream(Handles& h);
    void Stream(Music music);
    // Plays a clip under a given voice id: looping ones stream or wait their turn.
    bool StartVoice(Music music, bool loop);
    void StopStream();

    int openingBuffer_;  // the buffer the output opens with
    bool begun_ = false;
    SdlThread opener_;
    std::vector<Pending> pending_;
    int pendingBuffer_ = 0;  // the buffer a reset asked for while the output was opening
    const MixerLibrary* mix_ = nullptr;  // the mixer's functions, once the opening thread found them
    std::string failure_;  // why the output did not open, said once it is known
    bool audioStarted_ = false;  // SDL's sound subsystem runs
    bool open_ = false;
    int nextVoice_ = 1;
    int bufferSamples_ = 0;  // as asked for when the output was opened
    int frequency_ = 0;
    unsigned short format_ = 0;
    int outputChannels_ = 0;
    std::vector<int> owner_;  // voice id playing on each channel
    std::vector<std::weak_ptr<Handles>> clips_;
    Music streaming_;
    std::deque<Music> waiting_;
    bool toldWaiting_ = false;
};

}  // namespace engine
