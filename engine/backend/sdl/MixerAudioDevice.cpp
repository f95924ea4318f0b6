// Sound output through SDL2_mixer: effects on channels, looping music on the music stream.
#include "engine/backend/sdl/MixerAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/backend/sdl/AlsaMessages.h"
#include "engine/backend/sdl/MixerLibrary.h"
#include "engine/core/Log.h"
#include "engine/res/AudioClip.h"
#include "engine/res/MissingAssetLog.h"

namespace engine {

namespace {
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// What the sound library said on the way, once, as one line of the log.
void ReportLibraryMessages() {
    if (const std::string said = AlsaMessages::Take(); !said.empty()) Log::Info("sound: the ALSA library said: " + said);
}
}  // namespace

MixerAudioDevice::Handles::~Handles() {
    if (owner) Free();
}

void MixerAudioDevice::Handles::Free() {
    // A clip has handles only once the mixer's library is open.
    if (music) MixerLibrary::Get()->FreeMusic(music);
    if (chunk) MixerLibrary::Get()->FreeChunk(chunk);
    music = nullptr;
    chunk = nullptr;
}

MixerAudioDevice::MixerAudioDevice(int bufferSamples, bool openNow)
    : openingBuffer_(bufferSamples), pendingBuffer_(bufferSamples), owner_(kChannels, 0) {
    AlsaMessages::Hold();
    if (openNow) BeginOpening();
}

void MixerAudioDevice::BeginOpening() {
    if (begun_) return;
    begun_ = true;
    opener_.Start([this, bufferSamples = openingBuffer_] { OpenOutput(bufferSamples); });
}

void MixerAudioDevice::OpenOutput(int bufferSamples) {
    // SDL keeps its error text per thread: it is read here, and logged by the caller's thread.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure_ = std::string("sound is off: no sound device (") + SDL_GetError() + ")";
        return;
    }
    audioStarted_ = true;
    mix_ = MixerLibrary::Get();
    if (!mix_) {
        failure_ = "sound is off: the sound library (SDL2_mixer) cannot be used (" + MixerLibrary::Failure() + ")";
        return;
    }
    mix_->Init(MIX_INIT_OGG);
    open_ = Open(bufferSamples);
    if (!open_) failure_ = std::string("sound is off: no sound device could be opened (") + Mix_GetError() + ")";
}

bool MixerAudioDevice::Join() {
    if (!opener_.Wait()) return false;
    if (!failure_.empty()) Log::Warning(failure_);
    ReportLibraryMessages();
    return true;
}

void MixerAudioDevice::Settle() {
    BeginOpening();
    if (!Join()) return;
    std::vector<Pending> asked;
    asked.swap(pending_);
    if (!open_) return;
    if (pendingBuffer_ != bufferSamples_) Reset(pendingBuffer_);
    for (Pending& p : asked) StartVoice(std::move(p.music), p.loop);
}

bool MixerAudioDevice::Ready() {
    if (!begun_ || !opener_.Done()) return false;
    Settle();
    return true;
}

MixerAudioDevice::~MixerAudioDevice() {
    // An output never asked to open is not opened now; one still opening is waited for, and
    // what was asked of it meanwhile is dropped.
    Join();
    HaltAll();
    // Clips outlive the device: free what it made of them now, while the mixer still runs.
    for (const auto& weak : clips_) {
        if (auto h = weak.lock()) {
            h->Free();
            h->owner = nullptr;
        }
    }
    if (open_) mix_->CloseAudio();
    if (audioStarted_) {
        if (mix_) mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    ReportLibraryMessages();
    AlsaMessages::Release();
}

bool MixerAudioDevice::Open(int bufferSamples) {
    if (!mix_ || mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) return false;
    mix_->AllocateChannels(kChannels);
    bufferSamples_ = bufferSamples;
    mix_->QuerySpec(&frequency_, &format_, &outputChannels_);
    return true;
}

void MixerAudioDevice::HaltAll() {
    if (open_) {
        mix_->HaltMusic();
        mix_->HaltChannel(-1);
    }
    streaming_ = Music{};
    waiting_.clear();
    std::fill(owner_.begin(), owner_.end(), 0);
}

bool MixerAudioDevice::Reset(int bufferSamples) {
    if (!Ready()) {
        // Done once the output has opened; the voices asked for until now stop with it.
        pending_.clear();
        pendingBuffer_ = bufferSamples;
        return true;
    }
    HaltAll();
    // The output already runs with that buffer: opening it again would only cost time.
    if (open_ && bufferSamples == bufferSamples_) return true;

    // A music stream is set up for the output it was opened on: close the streams and open
    // them again on the new output (that reads their headers only).
    std::vector<std::shared_ptr<Handles>> live;
    std::vector<Handles*> streamed;
    for (const auto& weak : clips_) {
        auto h = weak.lock();
        if (!h) continue;
        if (h->music) {
            mix_->FreeMusic(h->music);
            h->music = nullptr;
            streamed.push_back(h.get());
        }
        live.push_back(std::move(h));
    }
    clips_.assign(live.begin(), live.end());

    const int frequency = frequency_;
    const unsigned short format = format_;
    const int channels = outputChannels_;
    if (open_) mix_->CloseAudio();
    open_ = Open(bufferSamples);
    ReportLibraryMessages();
    if (!open_) {
        Log::Warning(std::string("sound is off: the sound output could not be opened again (") + Mix_GetError() + ")");
        return false;
    }

    // Decoded clips are in the output's sample format; they stay valid unless it changed.
    if (frequency != frequency_ || format != format_ || channels != outputChannels_) {
        for (const auto& h : live) {
            if (!h->chunk) continue;
            mix_->FreeChunk(h->chunk);
            h->chunk = nullptr;
            Decode(*h);
        }
    }
    for (Handles* h : streamed) OpenStream(*h);
    return true;
}

int MixerAudioDevice::ChannelOf(int voice) const {
    for (int c = 0; c < kChannels; ++c)
        if (owner_[c] == voice && mix_->Playing(c)) return c;
    return -1;
}

std::shared_ptr<MixerAudioDevice::Handles> MixerAudioDevice::HandlesOf(const AudioClip& clip) {
    // Only this device stores its handles on a clip; those of another device are replaced.
    if (auto h = std::static_pointer_cast<Handles>(clip.deviceData); h && h->owner == this) return h;
    auto h = std::make_shared<Handles>();
    h->owner = this;
    h->file = clip.file.string();
    h->name = clip.name;
    clip.deviceData = h;
    std::erase_if(clips_, [](const std::weak_ptr<Handles>& w) { return w.expired(); });
    clips_.push_back(h);
    return h;
}

bool MixerAudioDevice::Decode(Handles& h) {
    if (h.chunk) return true;
    if (h.chunkFailed) return false;
    h.chunk = mix_->LoadWAV(h.file.c_str());
    if (!h.chunk) {
        h.chunkFailed = true;
        MissingAssetLog::Report("playable sound clip", h.file);
    }
    return h.chunk != nullptr;
}

bool MixerAudioDevice::OpenStream(Handles& h) {
    if (h.music) return true;
    if (h.musicFailed) return false;
    h.music = mix_->LoadMUS(h.file.c_str());
    if (!h.music) {
        h.musicFailed = true;
        MissingAssetLog::Report("streamable sound clip", h.file);
    }
    return h.music != nullptr;
}

void MixerAudioDevice::Prepare(const AudioClip& clip) {
    if (!Ready() || !open_) return;
    const auto h = HandlesOf(clip);
    if (clip.length > kStreamLongerThan) OpenStream(*h);
    else Decode(*h);
}

void MixerAudioDevice::Stream(Music music) {
    mix_->VolumeMusic(MixerVolume(music.volume));
    // The mixer loops the stream itself, seamlessly, until it is halted.
    if (mix_->PlayMusic(music.clip->music, -1) != 0)
        Log::Warning("music does not play: " + music.clip->name + ": " + Mix_GetError());
    streaming_ = std::move(music);
}

void MixerAudioDevice::StopStream() {
    mix_->HaltMusic();
    streaming_ = Music{};
}

int MixerAudioDevice::Start(const AudioClip& clip, float volume, bool loop) {
    if (!Ready()) {
        pending_.push_back({Music{nextVoice_++, HandlesOf(clip), volume}, loop});
        return pending_.back().music.voice;
    }
    if (!open_) return -1;
    Music music{nextVoice_, HandlesOf(clip), volume};
    if (!StartVoice(std::move(music), loop)) return -1;
    return nextVoice_++;
}

bool MixerAudioDevice::StartVoice(Music music, bool loop) {
    Handles& h = *music.clip;
    if (loop) {
        if (!OpenStream(h)) return false;
        if (streaming_.voice == 0) {
            Stream(std::move(music));
        } else {
            if (!toldWaiting_) {
                Log::Warning("one looping clip streams at a time: " + h.name + " waits until " +
                             streaming_.clip->name + " stops");
                toldWaiting_ = true;
            }
            waiting_.push_back(std::move(music));
        }
        return true;
    }
    if (!Decode(h)) return false;
    const int channel = mix_->PlayChannel(-1, h.chunk, 0);
    if (channel < 0 || channel >= kChannels) return false;
    owner_[channel] = music.voice;
    mix_->Volume(channel, MixerVolume(music.volume));
    return true;
}

void MixerAudioDevice::Stop(int voice) {
    if (voice <= 0) return;
    if (!Ready()) {
        std::erase_if(pending_, [&](const Pending& p) { return p.music.voice == voice; });
        return;
    }
    if (!open_) return;
    if (voice == streaming_.voice) {
        StopStream();
        if (!waiting_.empty()) {
            Music next = std::move(waiting_.front());
            waiting_.pop_front();
            Stream(std::move(next));
        }
        return;
    }
    if (std::erase_if(waiting_, [&](const Music& m) { return m.voice == voice; }) > 0) return;
    if (const int c = ChannelOf(voice); c >= 0) mix_->HaltChannel(c);
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
    if (voice <= 0) return;
    if (!Ready()) {
        for (Pending& p : pending_)
            if (p.music.voice == voice) p.music.volume = volume;
        return;
    }
    if (!open_) return;
    if (voice == streaming_.voice) {
        streaming_.volume = volume;
        mix_->VolumeMusic(MixerVolume(volume));
        return;
    }
    for (Music& m : waiting_)
        if (m.voice == voice) {
            m.volume = volume;
            return;
        }
    if (const int c = ChannelOf(voice); c >= 0) mix_->Volume(c, MixerVolume(volume));
}

}  // namespace engine
