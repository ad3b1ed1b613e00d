/*
 * Decodes an Ogg Vorbis file into float samples, keeping just the first channel, and sets opened
 * only after the stream has been read to its end.
 */
#include "ogg_reader.h"

#include <vorbis/vorbisfile.h>

namespace brenmoor::soundgen {

DecodedSound DecodeOgg(const std::string& path) {
    DecodedSound out;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        return out;
    }
    const vorbis_info* info = ov_info(&file, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long count = ov_read_float(&file, &pcm, 4096, &section);
        if (count < 0) {
            ov_clear(&file);
            return out;  // damaged stream: opened stays false
        }
        if (count == 0) {
            break;
        }
        // pcm points into the decoder's own buffers, so the samples are copied out before the next
        // read.
        out.samples.insert(out.samples.end(), pcm[0], pcm[0] + count);
    }
    ov_clear(&file);
    out.opened = true;
    return out;
}

}  // namespace brenmoor::soundgen
