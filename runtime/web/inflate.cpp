/*
 * Decodes a raw deflate stream, appending to the caller's string, which also serves as the window
 * that back-references copy from. Each call of inflate_raw makes one Inflater; its run() reads a
 * block header and passes the block to stored(), fixed() or dynamic(), until a block marked last
 * is done. The two Huffman kinds differ in how they get their tables, then share codes(). The
 * readers share one input position and bit buffer, so fields must be read in stream order. Errors
 * travel up as literal texts, with null for success.
 */
#include "runtime/web/inflate.h"

namespace rt {
namespace {

constexpr int k_max_bits = 15;
constexpr int k_max_lit_codes = 286, k_max_dist_codes = 30, k_fixed_lit_codes = 288;

// Indexed by length symbol minus 257: symbol 266 gives index 9, base 13 with one extra bit, so a
// length of 13 or 14.
constexpr short k_len_base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr short k_len_extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr short k_dist_base[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                   193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr short k_dist_extra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// Order in which the code-length code's lengths are stored.
constexpr short k_length_order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A canonical Huffman code: how many codes have each length, and the symbols in code order.
struct Huffman {
    // count[0] holds the symbols that have no code; decode() starts at length 1 and so passes them
    // over.
    short count[k_max_bits + 1];
    short symbol[k_fixed_lit_codes];
};

class Inflater {
public:
    Inflater(const uint8_t* data, size_t size, std::string& out) : m_in(data), m_size(size), m_out(out) {}

    const char* run() {
        int last = 0;
        do {
            last = bits(1);
            int type = bits(2);
            const char* err = type == 0 ? stored() : type == 1 ? fixed() : type == 2 ? dynamic() : "bad block type";
            // Tested before err, because running out of input also makes the block readers fail
            // with less fitting texts.
            if (m_overrun) return "truncated data";
            if (err) return err;
        } while (!last);
        return nullptr;
    }

private:
    // Takes bits lowest first and keeps the unused rest of the last byte, fewer than 8 bits, for
    // the next call. At the end of input it returns 0, a valid value too, so callers must look at
    // m_overrun before relying on the result.
    int bits(int need) {
        uint32_t val = m_bitbuf;
        while (m_bitcnt < need) {
            if (m_pos == m_size) {
                m_overrun = true;
                return 0;
            }
            val |= uint32_t(m_in[m_pos++]) << m_bitcnt;
            m_bitcnt += 8;
        }
        m_bitbuf = val >> need;
        m_bitcnt -= need;
        return int(val & ((1u << need) - 1));
    }

    const char* stored() {
        // Stored data begins on a byte boundary; what is left in the buffer is just the tail of
        // the byte already read.
        m_bitbuf = 0;
        m_bitcnt = 0;
        if (m_size - m_pos < 4) return "truncated stored block";
        unsigned len = m_in[m_pos] | unsigned(m_in[m_pos + 1]) << 8;
        unsigned nlen = m_in[m_pos + 2] | unsigned(m_in[m_pos + 3]) << 8;
        m_pos += 4;
        // The length is followed by its complement: 5 must come with 0xFFFA.
        if (len != (~nlen & 0xFFFFu)) return "bad stored block length";
        if (m_size - m_pos < len) return "truncated stored block";
        m_out.append(reinterpret_cast<const char*>(m_in + m_pos), len);
        m_pos += len;
        return nullptr;
    }

    // Returns the symbol, or -1 when no code matches (or the data ran out).
    int decode(const Huffman& h) {
        // `first` is the lowest code of the current length and `index` the place of its symbol.
        // With code lengths 1, 2, 2, the bits 1, 1 fail at length 1, then give code 3 against
        // first 2 and index 1, hence symbol[2].
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= k_max_bits; ++len) {
            code |= bits(1);
            if (m_overrun) return -1;
            int count = h.count[len];
            if (code - count < first) return h.symbol[index + (code - first)];
            index += count;
            first += count;
            first <<= 1;
            code <<= 1;
        }
        return -1;
    }

    // Builds a code from lengths; <0 over-subscribed, 0 complete, >0 incomplete.
    static int construct(Huffman& h, const short* lengths, int n) {
        for (int len = 0; len <= k_max_bits; ++len) h.count[len] = 0;
        for (int s = 0; s < n; ++s) h.count[lengths[s]]++;
        // With no codes at all the result counts as complete, and decode() then finds no match; a
        // block of pure literals can so go without distances.
        if (h.count[0] == n) return 0;
        // Free codes at each length: they double with every bit and lose those used. Lengths 1, 2,
        // 2 go 1, 0 (complete); three codes of length 1 give -1.
        int left = 1;
        for (int len = 1; len <= k_max_bits; ++len) {
            left <<= 1;
            left -= h.count[len];
            if (left < 0) return left;
        }
        // Where each length's symbols start, so that they end up sorted by length and, within a
        // length, by value, as decode() expects.
        short offs[k_max_bits + 1];
        offs[1] = 0;
        for (int len = 1; len < k_max_bits; ++len) offs[len + 1] = short(offs[len] + h.count[len]);
        for (int s = 0; s < n; ++s)
            if (lengths[s] != 0) h.symbol[offs[lengths[s]]++] = short(s);
        return left;
    }

    const char* codes(const Huffman& lit, const Huffman& dist) {
        for (;;) {
            int symbol = decode(lit);
            if (symbol < 0) return "bad literal code";
            if (symbol < 256) {
                m_out.push_back(char(symbol));
                continue;
            }
            if (symbol == 256) return nullptr;
            symbol -= 257;
            // The fixed code can yield 286 and 287, which lie past the length tables.
            if (symbol >= 29) return "bad length code";
            size_t len = size_t(k_len_base[symbol] + bits(k_len_extra[symbol]));
            symbol = decode(dist);
            if (symbol < 0 || symbol >= 30) return "bad distance code";
            size_t d = size_t(k_dist_base[symbol] + bits(k_dist_extra[symbol]));
            // Missing extra bits read as 0 and would copy from a wrong place.
            if (m_overrun) return "truncated data";
            if (d > m_out.size()) return "distance before the start";
            // Byte by byte: the copy may overlap what it writes.
            size_t from = m_out.size() - d;
            for (size_t i = 0; i < len; ++i) m_out.push_back(m_out[from + i]);
        }
    }

    const char* fixed() {
        // Built on the first fixed block and kept for later streams. The 30 distance codes leave
        // two of the 32 five-bit patterns unused; decode() returns -1 for those.
        static Huffman lit, dist;
        static bool built = false;
        if (!built) {
            short lengths[k_fixed_lit_codes];
            int s = 0;
            for (; s < 144; ++s) lengths[s] = 8;
            for (; s < 256; ++s) lengths[s] = 9;
            for (; s < 280; ++s) lengths[s] = 7;
            for (; s < k_fixed_lit_codes; ++s) lengths[s] = 8;
            construct(lit, lengths, k_fixed_lit_codes);
            for (s = 0; s < k_max_dist_codes; ++s) lengths[s] = 5;
            construct(dist, lengths, k_max_dist_codes);
            built = true;
        }
        return codes(lit, dist);
    }

    const char* dynamic() {
        int nlen = bits(5) + 257, ndist = bits(5) + 1, ncode = bits(4) + 4;
        if (m_overrun) return "truncated data";
        // The fields can reach 288 and 32, more than `lengths` has room for.
        if (nlen > k_max_lit_codes || ndist > k_max_dist_codes) return "bad code counts";
        short lengths[k_max_lit_codes + k_max_dist_codes] = {};
        // Lengths not sent stay 0, meaning unused. These 19 slots are overwritten below, once
        // lencode has been built from them.
        for (int i = 0; i < ncode; ++i) lengths[k_length_order[i]] = short(bits(3));
        Huffman lencode, distcode;
        if (construct(lencode, lengths, 19) != 0) return "bad code-length code";
        int index = 0;
        // Both alphabets' lengths form one sequence, so a repeat may run from the literals into
        // the distances.
        while (index < nlen + ndist) {
            int symbol = decode(lencode);
            if (symbol < 0) return "bad code length";
            if (symbol < 16) {
                lengths[index++] = short(symbol);
                continue;
            }
            short value = 0;
            int repeat = 0;
            if (symbol == 16) {
                if (index == 0) return "repeat with no length before";
                value = lengths[index - 1];
                repeat = 3 + bits(2);
            } else if (symbol == 17) {
                repeat = 3 + bits(3);
            } else {
                repeat = 11 + bits(7);
            }
            // Checked before writing, as a repeat of up to 138 could pass the end of the array.
            if (index + repeat > nlen + ndist) return "too many code lengths";
            while (repeat--) lengths[index++] = value;
        }
        if (lengths[256] == 0) return "no end-of-block code";
        // An incomplete code is allowed only when it is a single code.
        int err = construct(lencode, lengths, nlen);
        // nlen minus count[0] is the number of symbols in use.
        if (err < 0 || (err > 0 && nlen - lencode.count[0] != 1)) return "bad literal/length lengths";
        err = construct(distcode, lengths + nlen, ndist);
        if (err < 0 || (err > 0 && ndist - distcode.count[0] != 1)) return "bad distance lengths";
        return codes(lencode, distcode);
    }

    const uint8_t* m_in;
    size_t m_size, m_pos = 0;
    uint32_t m_bitbuf = 0;
    int m_bitcnt = 0;
    bool m_overrun = false;
    std::string& m_out;
};

}  // namespace

// On failure, bytes decoded before the error remain in `out`; `error` is written on failure alone
// and may be null.
bool inflate_raw(const uint8_t* data, size_t size, std::string& out, std::string* error) {
    const char* err = Inflater(data, size, out).run();
    if (err && error) *error = err;
    return err == nullptr;
}

}  // namespace rt
