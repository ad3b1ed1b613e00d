/*
 * Encodes mono samples into a temporary Ogg Vorbis file, then renames it to the requested path.
 * Encoder holds the library state: samples pass through Vorbis analysis into packets, packets into
 * Ogg pages, and pages into the output stream. Headers must be written before samples, and samples
 * only once, because that call also ends the stream.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace brenmoor::soundgen {
namespace {

constexpr int kChunk = 4096;

int SerialFor(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : name) {
        // The cast to unsigned char keeps bytes above 127 from being sign-extended, so the hash
        // does not depend on whether char is signed.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // Dropping the top bit keeps the serial non-negative as an int.
    return static_cast<int>(hash & 0x7FFFFFFF);
}

// Owns the libvorbis and libogg state and releases it on every path.
class Encoder {
public:
    Encoder(float quality, int serial) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, kSampleRate, quality) != 0) {
            // A constructor that throws gets no destructor call, so the info set up so far is
            // cleared by hand.
            vorbis_info_clear(&info_);
            throw std::runtime_error("vorbis encoder refused the settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, serial);
    }
    // Releases in reverse order of setup, as the block and the analysis state build on the info.
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void WriteHeaders(std::ostream& out) {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The audio must start on a fresh page.
        while (ogg_stream_flush(&stream_, &page_) != 0) {
            WritePage(out);
        }
    }

    void WriteSamples(std::ostream& out, const Samples& samples) {
        for (std::size_t start = 0; start < samples.size(); start += kChunk) {
            // The loop condition keeps count at one or more, which matters because a count of zero
            // tells the encoder that the stream has ended. 10000 samples go in as 4096, 4096 and
            // 1808.
            const std::size_t count = std::min<std::size_t>(kChunk, samples.size() - start);
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) {
                buffer[0][i] = std::clamp(samples[start + i], -1.0f, 1.0f);
            }
            vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
            Drain(out);
        }
        vorbis_analysis_wrote(&dsp_, 0);  // end of stream
        Drain(out);
    }

private:
    // Passes on everything the encoder can produce so far. Analysis may hold samples back until it
    // has a full block, and pageout waits for a full page until the end of the stream, so some
    // calls write nothing.
    void Drain(std::ostream& out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page_) != 0) {
                    WritePage(out);
                }
            }
        }
    }

    // The page points into memory owned by the Ogg stream, so it has to be written before the
    // stream is used again.
    void WritePage(std::ostream& out) {
        out.write(reinterpret_cast<const char*>(page_.header), page_.header_len);
        out.write(reinterpret_cast<const char*>(page_.body), page_.body_len);
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    ogg_page page_;
};

}  // namespace

void WriteOgg(const std::filesystem::path& path, const Samples& samples, float quality) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw std::runtime_error("cannot create the file");
        }
        // The serial comes from the final name without its directory, not from the temporary one.
        Encoder encoder(quality, SerialFor(path.filename().string()));
        encoder.WriteHeaders(out);
        encoder.WriteSamples(out, samples);
        out.flush();
        // Page writes are not checked one by one; a failed write leaves the stream in an error
        // state, which shows here after the flush.
        if (!out) {
            throw std::runtime_error("cannot write the file");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot move the finished file into place");
    }
}

}  // namespace brenmoor::soundgen
