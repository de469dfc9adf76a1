#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "ui/sdl/mixer_sound.h"
#include "ui/sdl/sound_file.h"
#include "ui/sdl/tests/offscreen.h"
#include "ui/sdl/voices.h"

namespace kr::sdl {
namespace {

// A PCM WAV of `frames` frames, every byte `level`; by default a short 8-bit mono one at a rate of its own, so
// loading must convert it.
struct Wav {
    uint32_t rate = 11025;
    uint16_t bits = 8;
    uint16_t channels = 1;
    uint32_t frames = 4410;
    uint8_t level = 128;
};

void WriteWav(const std::filesystem::path& file, const Wav& wav = {})
{
    const auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    const auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const uint16_t block = static_cast<uint16_t>(wav.channels * wav.bits / 8);
    const uint32_t bytes = wav.frames * block;
    testing::WriteFile(file, "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(wav.channels) +
                                 u32(wav.rate) + u32(wav.rate * block) + u16(block) + u16(wav.bits) + "data" +
                                 u32(bytes) + std::string(bytes, char(wav.level)));
}

class MixerSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No sound card needed: SDL's silent driver runs a device thread like a real one.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        std::filesystem::create_directories(here);
        std::filesystem::current_path(here);
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    // Waits, on the real clock, until the device has asked for `more` buffers; false after a second.
    static bool Fed(const MixerSound& sound, uint64_t more)
    {
        const uint64_t target = sound.BuffersFed() + more;
        for (int i = 0; i < 1000 && sound.BuffersFed() < target; ++i) SDL_Delay(1);
        return sound.BuffersFed() >= target;
    }

    const std::filesystem::path previous = std::filesystem::current_path();
    testing::TempFolder folder;
    const std::filesystem::path here = folder.File("working"), game = folder.File("game");
    double now = 0;
    MixerSound::Clock clock = [this] { return now; };
};

// Sounds come from beside the program only; anything else named like one is reported and stays silent.
TEST_F(MixerSoundTest, LoadsOnlyRegularFilesBesideTheProgram)
{
    const Assets assets{game};
    WriteWav(game / "dzwieki" / "bum.wav");
    WriteWav(here / "dzwieki" / "start.wav");
    std::filesystem::create_directories(game / "dzwieki" / "uzyj.wav");
    ASSERT_EQ(::mkfifo((game / "dzwieki" / "reload.wav").c_str(), 0600), 0);
    std::ofstream(game / "dzwieki" / "odglos.wav") << "RIFF but not a sound";

    MixerSound sound(assets, clock);
    sound.Open(9, "dzwieki/bum.wav");
    sound.Open(10, "dzwieki/start.wav");
    sound.Open(11, "dzwieki/uzyj.wav");
    sound.Open(4, "dzwieki/reload.wav");  // would block forever if opened for reading without O_NONBLOCK
    sound.Open(3, "dzwieki/odglos.wav");
    sound.Open(0, "dzwieki/strzal1.wav");
    EXPECT_TRUE(sound.Loaded(9)) << "decoded at start-up, before any device";
    EXPECT_FALSE(sound.Loaded(10)) << "the working directory's copy is not the game's";
    for (int missing : {11, 4, 3, 0}) EXPECT_FALSE(sound.Loaded(missing)) << missing;

    std::string problem;
    EXPECT_TRUE(LoadSound(game / "dzwieki" / "uzyj.wav", problem).empty());
    EXPECT_EQ(problem, "to nie jest zwykły plik");
    problem.clear();
    const std::vector<float> bum = LoadSound(game / "dzwieki" / "bum.wav", problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(bum.size(), 4u * 4410) << "0.4 s at 11025 Hz become 0.4 s at 44100 Hz";

    // A missing sound silences only its own channel.
    sound.Start();
    ASSERT_TRUE(sound.HasSound()) << "the dummy driver stands in for a sound card";
    sound.Play(3);
    EXPECT_FALSE(sound.DeviceOpen()) << "nothing to play opens nothing";
    sound.Play(9);
    EXPECT_TRUE(sound.Playing(9));

    // Opening a channel again replaces its sound, even a playing one.
    sound.Open(9, "dzwieki/uzyj.wav");
    EXPECT_FALSE(sound.Loaded(9));
    EXPECT_FALSE(sound.Playing(9));
}

// Only what a sound effect needs is decoded: a rate, a channel count or a length far off an effect's is refused,
// by name, before SDL's converter sees it, and silences only its own channel.
TEST_F(MixerSoundTest, ASoundOffAnEffectsMeasureIsRefusedBeforeConversionAndSilencesOnlyItself)
{
    const Assets assets{game};
    const std::filesystem::path sounds = game / "dzwieki";
    const std::map<std::string, Wav> refused = {
        // Under 2 MiB, yet 441 times longer converted: SDL's sizes went negative.
        {"bum.wav", {.rate = 100, .bits = 16, .frames = 1024 * 1024 - 40}},
        {"start.wav", {.rate = 2, .bits = 16, .frames = 500}},
        {"pudlo1.wav", {.rate = 7999}},
        {"strzal1.wav", {.rate = 192001}},
        {"reload.wav", {.channels = 3}},
        {"uzyj.wav", {.rate = 8000, .frames = 5 * 8000 + 1}},
    };
    for (const auto& [name, wav] : refused) WriteWav(sounds / name, wav);
    WriteWav(sounds / "odglos.wav", {.rate = 8000, .frames = 5 * 8000});
    WriteWav(sounds / "strzal2.wav", {.rate = 192000, .bits = 16, .channels = 2, .frames = 19200});

    std::ostringstream reported;
    std::streambuf* const console = std::cerr.rdbuf(reported.rdbuf());
    MixerSound sound(assets, clock);
    int channel = 0;
    for (const auto& [name, wav] : refused) sound.Open(channel++, "dzwieki/" + name);
    sound.Open(12, "dzwieki/odglos.wav");
    sound.Open(13, "dzwieki/strzal2.wav");
    std::cerr.rdbuf(console);
    for (int refusedChannel = 0; refusedChannel < channel; ++refusedChannel) EXPECT_FALSE(sound.Loaded(refusedChannel));
    EXPECT_TRUE(sound.Loaded(12)) << "five seconds at 8 kHz is an effect";
    EXPECT_TRUE(sound.Loaded(13)) << "a tenth of a second of 192 kHz stereo is one";
    for (const auto& [name, wav] : refused)
        EXPECT_NE(reported.str().find("no sound " + (sounds / name).string() + ": "), std::string::npos) << name;

    const std::map<std::string, std::string> problems = {
        {"bum.wav", "częstotliwość 100 Hz (dźwięk ma mieć 8000..192000 Hz)"},
        {"uzyj.wav", "trwa ponad 5 s"},
        {"reload.wav", "3 kanałów (dźwięk ma mieć 1 lub 2)"},
    };
    for (const auto& [name, problem] : problems) {
        std::string told;
        EXPECT_TRUE(LoadSound(sounds / name, told).empty());
        EXPECT_EQ(told, problem) << name;
    }
    std::string none;
    EXPECT_EQ(LoadSound(sounds / "odglos.wav", none).size(), 5u * Voices::kRate);
    EXPECT_EQ(none, "");
}

// The device runs only while something plays, and a little after: idle, nothing is left awake.
TEST_F(MixerSoundTest, OpensTheDeviceToPlayAndClosesItAfterASilence)
{
    const Assets assets{game};
    WriteWav(game / "dzwieki" / "bum.wav");  // 400 ms
    WriteWav(game / "dzwieki" / "start.wav", {.frames = 11025});  // 1000 ms
    MixerSound sound(assets, clock);
    sound.Open(9, "dzwieki/bum.wav");
    sound.Open(10, "dzwieki/start.wav");
    sound.Play(9);
    EXPECT_FALSE(sound.DeviceOpen()) << "silent until started";

    sound.Start();
    EXPECT_FALSE(sound.DeviceOpen()) << "checked at start, then closed";
    EXPECT_FALSE(sound.CloseWhenQuiet()) << "a closed device needs no waking";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no driver thread left behind";

    sound.Play(9);
    ASSERT_TRUE(sound.DeviceOpen());
    EXPECT_TRUE(Fed(sound, 2)) << "the device runs";
    now = 300;
    sound.Play(10);
    EXPECT_EQ(sound.CloseWhenQuiet(), 1000 + MixerSound::kLingerMs) << "the longer sound counts";
    now = 800;
    sound.Play(9);
    EXPECT_EQ(sound.CloseWhenQuiet(), 500 + MixerSound::kLingerMs) << "a restart that ends sooner changes nothing";
    now = 1300 + MixerSound::kLingerMs - 1;
    EXPECT_TRUE(sound.CloseWhenQuiet());
    EXPECT_TRUE(sound.DeviceOpen());
    now += 1;
    EXPECT_FALSE(sound.CloseWhenQuiet());
    EXPECT_FALSE(sound.DeviceOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    const uint64_t fed = sound.BuffersFed();
    SDL_Delay(50);
    EXPECT_EQ(sound.BuffersFed(), fed) << "nothing feeds a closed device";

    // The next sound opens it again at once.
    sound.Play(10);
    EXPECT_TRUE(sound.DeviceOpen());
    EXPECT_TRUE(sound.Playing(10));
    EXPECT_TRUE(Fed(sound, 1));
}

// Our mixer sums the channels, clamps at full scale and restarts a busy channel from its beginning.
TEST(Voices, SumsClampsAndRestarts)
{
    Voices voices;
    voices.SetSound(0, {0.5f, 0.5f, 0.5f});
    voices.SetSound(1, {0.25f, 0.75f});
    voices.SetSound(13, {-0.25f});
    voices.SetSound(14, {1.0f});
    EXPECT_FALSE(voices.HasSound(14));
    EXPECT_EQ(voices.Milliseconds(0), 3000.0 / Voices::kRate);

    float out[4] = {9, 9, 9, 9};
    voices.Mix(out, 4);
    EXPECT_EQ(std::vector<float>(out, out + 4), std::vector<float>(4, 0.0f)) << "nothing started: silence";

    voices.Start(0);
    voices.Start(1);
    voices.Start(13);
    voices.Mix(out, 2);
    EXPECT_EQ(std::vector<float>(out, out + 2), (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FALSE(voices.Playing(1));
    EXPECT_TRUE(voices.Playing(0));
    voices.Start(0);
    voices.Mix(out, 4);
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.0f})) << "restarted";

    voices.SetSound(2, {0.75f, -0.75f});
    voices.SetSound(3, {0.75f, -0.75f});
    voices.Start(2);
    voices.Start(3);
    voices.Mix(out, 2);
    EXPECT_EQ(std::vector<float>(out, out + 2), (std::vector<float>{1.0f, -1.0f})) << "clamped";
}

}  // namespace
}  // namespace kr::sdl
