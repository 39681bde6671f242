/*
 * Compresses a float Mix to Vorbis in memory and writes the finished Ogg stream to disk in one go.
 * WriteOggVorbis drives an Encoder through Start, one Write per chunk of frames, then Finish.
 * Samples pass through libvorbis analysis blocks into packets and libogg pages, which pile up in
 * bytes_. The order is fixed: Start must succeed before the first Write, and Bytes is complete
 * only after Finish has drained the last blocks.
 */
#include "OggVorbisWriter.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <vorbis/vorbisenc.h>

#include "AssetFiles.h"

namespace StageGen::Assets {
namespace {

// FNV-1a of the title: a stable serial per clip instead of libogg's customary random one.
int StreamSerial(std::string_view title) {
  std::uint32_t h = 2166136261u;
  for (char c : title) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  // Dropping the top bit keeps the serial non-negative as an int.
  return static_cast<int>(h & 0x7fffffffu);
}

// Owns the libvorbis/libogg encoder state for one file.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  ~Encoder() {
    // The flags record how far Start got, so a failed Start clears only what was set up. Teardown
    // runs in reverse, with info_ last because dsp_ refers to it.
    if (streamReady_) ogg_stream_clear(&stream_);
    if (analysisReady_) {
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
    }
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool Start(int channels, float quality, std::string_view title) {
    if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, quality) != 0) return false;
    const std::string titleText(title);
    vorbis_comment_add_tag(&comment_, "TITLE", titleText.c_str());
    vorbis_comment_add_tag(&comment_, "ARTIST", "Double Take");
    if (vorbis_analysis_init(&dsp_, &info_) != 0) return false;
    vorbis_block_init(&dsp_, &block_);
    analysisReady_ = true;
    ogg_stream_init(&stream_, StreamSerial(title));
    streamReady_ = true;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &commentHeader);
    ogg_stream_packetin(&stream_, &codeHeader);
    // Flushing, unlike pageout, emits a page even when it is not full, so the first audio packet
    // begins on a fresh page, as Ogg Vorbis requires.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
    return true;
  }

  void Write(const Mix& mix, std::size_t start, std::size_t count) {
    float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
    for (int c = 0; c < mix.Channels(); ++c) {
      const Samples& ch = mix.Channel(c);
      for (std::size_t i = 0; i < count; ++i) buffer[c][i] = std::clamp(ch[start + i], -1.0f, 1.0f);
    }
    vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
    Drain();
  }

  void Finish() {
    // A count of zero tells libvorbis that the input has ended, which releases the remaining
    // blocks and marks the last packet.
    vorbis_analysis_wrote(&dsp_, 0);
    Drain();
  }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  void Drain() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) Append(page);
      }
    }
  }

  void Append(const ogg_page& page) {
    // The page only points into libogg's own buffers, which later calls reuse, so its bytes are
    // copied at once.
    bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
    bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  bool analysisReady_ = false;
  bool streamReady_ = false;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

bool WriteOggVorbis(const std::filesystem::path& file, const Mix& mix, float quality,
                    std::string_view title) {
  Encoder encoder;
  if (!encoder.Start(mix.Channels(), quality, title)) {
    return Fail(fmt::format("cannot set up the Vorbis encoder for {}", file.string()));
  }
  constexpr std::size_t kChunk = 4096;
  for (std::size_t start = 0; start < mix.Frames(); start += kChunk) {
    encoder.Write(mix, start, std::min(kChunk, mix.Frames() - start));
  }
  encoder.Finish();
  return WriteFileBytes(file, encoder.Bytes());
}

}  // namespace StageGen::Assets
