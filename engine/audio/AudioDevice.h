// The seam to the sound output: starts and stops voices of clips and sets their volume.
// Whether a source is playing is decided by game time and the clip's length, not by the
// device, so sources behave alike on every back end; the device only makes the sound.
#pragma once

namespace engine {

class AudioClip;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Makes the clip ready ahead of its first play (decoded, or opened to be streamed while
    // it plays), so that playing never decodes a whole clip.
    virtual void Prepare(const AudioClip& clip) { (void)clip; }
    // A voice id, or -1 when nothing could be started. A looping voice is music; a device
    // that streams music may stream one at a time, the next once the first is stopped.
    virtual int Start(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Opens the output again with a buffer of that many samples; voices stop.
    virtual bool Reset(int bufferSamples) = 0;

    // The device in use; the silent one (SilentAudioDevice) when no back end has set another.
    // Clips read while a device is in use are prepared by it.
    static AudioDevice& Current();
    static AudioDevice* SetCurrent(AudioDevice* device);
};

}  // namespace engine
