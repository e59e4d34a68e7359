/*
 * Checks that audio sources turn play, stop and volume requests into the right calls on a backend
 * that records them instead of making sound. Wav builds a file in memory, and Clip writes it to a
 * scratch folder and loads it through the resource root, which gives clips of a length known in
 * advance. Tests then read the recorded calls by kind. The backend, the mute and the master volume
 * are global, so the fixture puts them back after a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine_test.h"
#include "scratch_folder.h"

namespace engine::test {
namespace {

using Kind = RecordingAudioBackend::Kind;

// Appends the low `bytes` bytes of v, lowest first, whatever the byte order of the host: 8000 is
// 0x1F40, so 4 bytes give 40 1F 00 00.
void PutLe(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A silent 16-bit mono WAV file of `seconds` at 8 kHz, with an odd-sized chunk before the
// samples as real files often carry.
std::string Wav(float seconds) {
    // 8000 samples of 2 bytes make 16000 bytes a second, so 0.25 s takes 4000.
    const auto dataBytes = static_cast<std::uint32_t>(seconds * 16000);
    std::string fmt;
    PutLe(fmt, 1, 2);      // PCM
    PutLe(fmt, 1, 2);      // mono
    PutLe(fmt, 8000, 4);   // samples per second
    PutLe(fmt, 16000, 4);  // bytes per second
    PutLe(fmt, 2, 2);
    PutLe(fmt, 16, 2);
    std::string body = "WAVE";
    body += "fmt ";
    PutLe(body, static_cast<std::uint32_t>(fmt.size()), 4);
    body += fmt;
    body += "LIST";
    // The declared size leaves out the pad byte: a reader that skips 3 bytes rather than 4 lands
    // one short of "data".
    PutLe(body, 3, 4);
    body += std::string("abc") + '\0';  // padded to an even size
    body += "data";
    PutLe(body, dataBytes, 4);
    body += std::string(dataBytes, '\0');
    std::string file = "RIFF";
    // The RIFF size counts from "WAVE" on, without the 8 bytes of tag and size before it.
    PutLe(file, static_cast<std::uint32_t>(body.size()), 4);
    return file + body;
}

class AudioTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = Resources::Root();
        Resources::SetRoot(scratch_.path());
        AudioClip::ClearCache();
        Audio::SetBackend(&backend_);
        // SetBackend has just sent the master volume to the backend; dropping it leaves the
        // recording empty for the test.
        backend_.calls.clear();
    }
    void TearDown() override {
        EngineTest::TearDown();  // sources stop while the backend is still there
        Audio::SetBackend(nullptr);
        Audio::muted(false);
        Audio::masterVolume(1);
        AudioClip::ClearCache();
        Resources::SetRoot(saved_);
    }
    std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
        scratch_.Write("Audio/" + name + ".wav", Wav(seconds));
        return AudioClip::Load("Audio/" + name);
    }
    // A source that does not start by itself.
    AudioSource* Source() {
        auto* s = GameObject::Create("Block")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        return s;
    }

    ScratchFolder scratch_;
    std::filesystem::path saved_;
    RecordingAudioBackend backend_;
};

TEST_F(AudioTest, OneShotsReachTheBackendAtTheScaledVolumeAndMayOverlap) {
    auto tap = Clip("Tap", 0.25f);
    ASSERT_TRUE(tap);
    AudioSource* source = Source();
    source->volume(0.5f);
    // 0.5 of the source times a scale of 0.5 gives 0.25; the second shot names no scale and goes
    // out at 0.5.
    source->PlayOneShot(tap, 0.5f);
    source->PlayOneShot(tap);

    const auto shots = backend_.Of(Kind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].sourceId, source->GetInstanceID());
    EXPECT_EQ(shots[0].clip, tap);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.5f);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's main clip";
}

TEST_F(AudioTest, OneShotWithoutAClipOrOnAnInactiveSourcePlaysNothing) {
    auto tap = Clip("Tap", 0.25f);
    AudioSource* source = Source();
    LogCapture log;
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayOneShot"));
    source->gameObject()->SetActive(false);
    // Cleared after the deactivation so that the empty check covers just the two calls below.
    backend_.calls.clear();
    source->PlayOneShot(tap);
    source->Play();
    EXPECT_TRUE(backend_.calls.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AudioTest, AClipOfKnownLengthStopsPlayingAfterItOnRealTime) {
    AudioSource* source = Source();
    source->clip = Clip("Drop", 0.5f);
    ASSERT_TRUE(source->clip);
    ASSERT_TRUE(source->clip->length());
    EXPECT_FLOAT_EQ(*source->clip->length(), 0.5f);

    Time::timeScale(0);  // paused game: sound goes on
    source->Play();
    ASSERT_EQ(backend_.Of(Kind::Play).size(), 1u);
    EXPECT_FALSE(backend_.Of(Kind::Play)[0].loop);
    // The clip lasts 30 of these frames; testing at 29 and 31 keeps float rounding at the exact
    // end out of the result.
    Frames(29, 1.0f / 60);
    EXPECT_TRUE(source->isPlaying());
    Frames(2, 1.0f / 60);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // 2 s is four times round the clip, so time() has to wrap to stay below 0.5.
    Frames(120, 1.0f / 60);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.5f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend_.Of(Kind::Stop).size(), 1u);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenActivatedAndDeactivationStops) {
    GameObject* go = GameObject::Create("Music");
    go->SetActive(false);
    // Added while inactive, so clip and loop are set before the source wakes and plays.
    auto* source = go->AddComponent<AudioSource>();
    source->clip = Clip("Theme", 2);
    source->loop = true;
    go->SetActive(true);
    ASSERT_EQ(backend_.Of(Kind::Play).size(), 1u);
    EXPECT_TRUE(backend_.Of(Kind::Play)[0].loop);
    EXPECT_TRUE(source->isPlaying());

    source->volume(0.4f);
    ASSERT_EQ(backend_.Of(Kind::Volume).size(), 1u);
    EXPECT_FLOAT_EQ(backend_.Of(Kind::Volume)[0].volume, 0.4f);

    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend_.Of(Kind::Stop).size(), 1u);
}

TEST_F(AudioTest, MuteAndMasterVolumeReachTheBackend) {
    Audio::masterVolume(0.3f);
    Audio::muted(true);
    // Remembered while muted: the backend hears 0 now and the clamped 1 at the unmute.
    Audio::masterVolume(1.5f);
    Audio::muted(false);
    const auto master = backend_.Of(Kind::Master);
    ASSERT_EQ(master.size(), 4u);
    EXPECT_FLOAT_EQ(master[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(master[1].volume, 0);
    EXPECT_FLOAT_EQ(master[2].volume, 0) << "still muted";
    EXPECT_FLOAT_EQ(master[3].volume, 1) << "clamped to [0, 1]";

    RecordingAudioBackend other;
    Audio::muted(true);
    Audio::SetBackend(&other);
    ASSERT_EQ(other.calls.size(), 1u) << "a new backend hears the settings at once";
    EXPECT_FLOAT_EQ(other.calls[0].volume, 0);
    // Put back before `other` goes out of scope, since Audio would keep pointing at it.
    Audio::SetBackend(&backend_);
}

TEST_F(AudioTest, ClipsOfOtherFormatsHaveNoLengthAndBrokenOrMissingFilesAreRefused) {
    scratch_.Write("Audio/Music.ogg", "OggS not measured here");
    auto music = AudioClip::Load("Audio/Music");
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->length());
    EXPECT_EQ(music->name(), "Music");
    EXPECT_EQ(AudioClip::Load("Audio/Music"), music);

    // Has the RIFF and WAVE tags but no format or sample chunk behind them.
    scratch_.Write("Audio/Broken.wav", "RIFF....WAVEjunk");
    LogCapture log;
    EXPECT_FALSE(AudioClip::Load("Audio/Broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.wav"));
    EXPECT_FALSE(AudioClip::Load("Audio/Nothing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio/Nothing"));
}

}  // namespace
}  // namespace engine::test
