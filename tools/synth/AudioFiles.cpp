/*
 * Builds a whole WAV or Ogg Vorbis file in memory and then hands the bytes to save, so the target
 * is not opened before the encoding is done. A WAV is nested chunks of little-endian numbers. For
 * Ogg, an encoder serves one sound: frames go into the Vorbis analyser, packets come out, and the
 * Ogg stream gathers them into pages that pile up in a string.
 */
#include "synth/AudioFiles.h"

#include "synth/Units.h"

#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

constexpr int CHANNELS = 2;

void save(const std::string& bytes, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    // The flush is part of the test because buffered bytes may fail to reach the disk only then,
    // and the destructor would swallow that error.
    if (!(file << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Lowest byte first, with bits above the given size dropped: 258 in 2 bytes becomes 2, 1.
std::string littleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

std::string chunk(const std::string& tag, const std::string& body) {
    return tag + littleEndian(body.size(), 4) + body;
}

class VorbisEncoder {
public:
    VorbisEncoder() {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, CHANNELS, SAMPLE_RATE, QUALITY) != 0) {
            throw std::runtime_error("cannot set up the Vorbis encoder");
        }
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, SERIAL_NUMBER);
    }

    // In reverse order of setup, since the block refers to the state and the state to the info.
    ~VorbisEncoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // Uses the encoder up, hence the rvalue qualifier: the stream is ended and its bytes are moved
    // out. 5000 frames go in as 4096 and 904.
    std::string encode(std::span<const Frame> frames) && {
        addHeaders();
        for (std::size_t start = 0; start < frames.size(); start += BATCH) {
            addFrames(frames.subspan(start, std::min(BATCH, frames.size() - start)));
        }
        addFrames({}); // marks the end of the stream
        return std::move(_bytes);
    }

private:
    static constexpr float QUALITY = 0.8F;
    static constexpr int SERIAL_NUMBER = 1;
    static constexpr std::size_t BATCH = 4096;

    void addHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&_stream, &header);
        }
        vorbis_comment_clear(&comment);
        // Flushing ends the page even if it is not full, because Vorbis audio must begin on a
        // fresh page.
        collectPages(ogg_stream_flush);
    }

    void addFrames(std::span<const Frame> frames) {
        float** channels = vorbis_analysis_buffer(&_state, static_cast<int>(frames.size()));
        std::ranges::transform(frames, channels[0], &Frame::left);
        std::ranges::transform(frames, channels[1], &Frame::right);
        vorbis_analysis_wrote(&_state, static_cast<int>(frames.size()));

        // A batch may complete no block or several. After the empty batch this drains what is
        // left, and the last packet makes pageout give up its final page.
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
            collectPages(ogg_stream_pageout);
        }
    }

    void collectPages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        ogg_page page;
        while (nextPage(&_stream, &page) != 0) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _bytes;
};

} // namespace

void writeWav(const Sound& sound, const std::filesystem::path& path) {
    constexpr int PCM = 1;
    constexpr std::size_t SAMPLE_SIZE = sizeof(std::int16_t);
    constexpr std::size_t FRAME_SIZE = CHANNELS * SAMPLE_SIZE;
    const std::string format = littleEndian(PCM, 2) + littleEndian(CHANNELS, 2) +
                               littleEndian(SAMPLE_RATE, 4) + littleEndian(SAMPLE_RATE * FRAME_SIZE, 4) +
                               littleEndian(FRAME_SIZE, 2) + littleEndian(8 * SAMPLE_SIZE, 2);

    std::string data;
    for (const Frame frame : sound.frames) {
        for (const float sample : {frame.left, frame.right}) {
            // Clamping comes first, as a louder sample would wrap round in 16 bits. A sample of
            // 0.5 becomes 16384, and -1 becomes -32767, stored as the bytes 01 80.
            const long rounded = std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX);
            data += littleEndian(static_cast<std::uint16_t>(rounded), SAMPLE_SIZE);
        }
    }
    save(chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data)), path);
}

void writeOgg(const Sound& sound, const std::filesystem::path& path) {
    save(VorbisEncoder().encode(sound.frames), path);
}

} // namespace synth
