/*
 * Encodes stereo samples to an Ogg Vorbis file held in memory. The constructor sets up the encoder
 * and writes the header pages; each Write then turns a run of samples into blocks, packets and
 * pages, and Keep adds each finished page to `bytes`. An empty Write has to come last, since that
 * is what marks the end of the stream.
 */
#include "support/ogg_writer.h"

#include <vorbis/vorbisenc.h>

namespace zimblora {
namespace {

constexpr float kQuality = 0.6f;  // of 1
constexpr int kFramesAtOnce = 1024;

class Writer {
public:
    Writer(int rate, const std::string& comment) {
        vorbis_info_init(&info_);
        vorbis_encode_init_vbr(&info_, 2, rate, kQuality);
        vorbis_comment_init(&comment_);
        if (!comment.empty()) vorbis_comment_add(&comment_, comment.c_str());
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, 1);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment_, &headers[0], &headers[1], &headers[2]);
        // Flushing puts out the headers even if their page is not full, so that the sound starts
        // on a page of its own, as Ogg Vorbis asks.
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        while (ogg_stream_flush(&stream_, &page_)) Keep();
    }
    // Clears in the reverse order of the set-up, as the block and the state still refer to what
    // was made before them.
    ~Writer() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    // No samples end the stream.
    void Write(std::span<const float> samples) {
        // A frame is one left and one right sample, so 2048 floats make 1024 frames.
        const int frames = static_cast<int>(samples.size() / 2);
        float** channels = vorbis_analysis_buffer(&state_, frames);
        for (int i = 0; i < frames; ++i) {
            channels[0][i] = samples[2 * i];
            channels[1][i] = samples[2 * i + 1];
        }
        vorbis_analysis_wrote(&state_, frames);
        // One buffer may yield no block or several, and a block may yield several packets, so each
        // stage is drained before the next samples come.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&state_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page_)) Keep();
            }
        }
    }

    std::string bytes;

private:
    void Keep() {
        bytes.append(reinterpret_cast<const char*>(page_.header), page_.header_len);
        bytes.append(reinterpret_cast<const char*>(page_.body), page_.body_len);
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    ogg_page page_;
};

}  // namespace

std::string WriteOgg(std::span<const float> samples, int rate, const std::string& comment) {
    Writer writer(rate, comment);
    // Steps by whole frames: 5000 floats go in as 2048, 2048 and 904.
    for (std::size_t at = 0; at < samples.size(); at += 2 * kFramesAtOnce)
        writer.Write(samples.subspan(at, std::min<std::size_t>(2 * kFramesAtOnce, samples.size() - at)));
    writer.Write({});
    return std::move(writer.bytes);
}

}  // namespace zimblora
