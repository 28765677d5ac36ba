#pragma once
// Message records declared once.
//
// A record lists its fields in wire order, with their checks, in one member template:
//
//     struct NetCmd_PlayerLeave {
//         static constexpr uint16_t kId = HallMsg::PlayerLeave;  // 45004
//         int8_t seat = 0;
//         uint32_t userId = 0;
//         template <class V> void fields(V& v) {
//             v.seat(seat);      // one byte, 1..4 or the record is refused
//             v.u32(userId);
//         }
//     };
//
// Three visitors walk that list: wire::Reader over the bounded payload reader (every count and
// length checked against the bytes received), wire::Writer into a frame after its header, and
// wire::Size, which counts the bytes. Receivers call readMessage(param, record); senders hand a
// record to a connection's sendRecord / sendOnlineRecord; the development servers and the tests
// build their frames with frameOf(record). No layout is written a second time.
//
// Field kinds:
//   u8 i8 u16 i16 u32 i32 u64 i64 f32 f64   numbers of exactly the member's type
//   seat(int8_t&)                           a fishing-table seat, 1..4
//   seatOf(uint8_t&, most)                  a seat of another game's table, 1..most
//   text(s, n)                              a fixed text field of n bytes (to its first zero)
//   textUpTo(s, n)                          a text to the first zero, the end of the payload or n bytes
//   restText(s) / restBytes(b)              everything up to the end of the payload
//   bytes(array)                            raw bytes of a fixed count
//   blob32(b)                               a u32 byte count, then that many bytes
//   text16(s, keep)                         a u16 byte count, then that many bytes of text, of
//                                           which a reader keeps the first `keep` (to a first
//                                           zero); the next field follows the whole text
//   tailU32(x, present)                     a u32 that ends the payload when it is there at all
//   skip(n)                                 n bytes not read (written as zeros)
//   record(r)                               a nested record with its own fields()
//   list8/listI8/list16/listI16/list32/listI32(items[, between[, mode]])
//                                           a count of that type, then the items (numbers, or
//                                           records with their own fields()); the count is checked
//                                           against the bytes left before anything is sized by it,
//                                           a negative one counts as 0. `between(v)` declares the
//                                           fields that stand between the count and the items.
//   stridedList8(items)                     u8 count, u16 record size, then records of that size
//                                           (at least the items' own fields; the rest skipped)
//   stridedList16(items)                    the same with a u16 count
//   stridedListI8(items)                    the same with a signed count; a negative one refuses
//                                           the record
//   require(condition)                      refuses the record when the condition fails (read only)
#include "net/MsgParam.h"
#include "net/NetCmdHead.h"
#include "net/PayloadReader.h"
#include "net/c_pack.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace wire {

// How a count larger than the bytes received is taken: the record is refused (Exact), or the
// whole items that are there are kept (KeepWhole, for the one server list known to announce
// more than it sends; one log line).
enum class ListMode { Exact, KeepWhole };

// Nothing between a list's count and its items.
struct NoFields {
    template <class V>
    void operator()(V&) const {}
};

// The bytes of a text field up to their first zero.
inline std::string textToZero(const std::vector<uint8_t>& bytes) {
    std::string s(bytes.begin(), bytes.end());
    return s.substr(0, s.find('\0'));
}

// The smallest wire size of a record or list item: every list empty, every open tail absent.
template <class Record>
size_t minimumSize();

// Every record of a server, for the tests that walk them all.
template <class... R>
struct Records {};

void logClippedList(int64_t announced, size_t whole);

// The counted-list forms every visitor offers, by the width and sign of the count; each visitor
// implements them once as countedList<Count>.
template <class Visitor>
class ListForms {
public:
    template <class E, class F = NoFields>
    void list8(std::vector<E>& items, F&& between = F(), ListMode mode = ListMode::Exact) {
        self().template countedList<uint8_t>(items, between, mode);
    }
    template <class E, class F = NoFields>
    void listI8(std::vector<E>& items, F&& between = F(), ListMode mode = ListMode::Exact) {
        self().template countedList<int8_t>(items, between, mode);
    }
    template <class E, class F = NoFields>
    void list16(std::vector<E>& items, F&& between = F(), ListMode mode = ListMode::Exact) {
        self().template countedList<uint16_t>(items, between, mode);
    }
    template <class E, class F = NoFields>
    void listI16(std::vector<E>& items, F&& between = F(), ListMode mode = ListMode::Exact) {
        self().template countedList<int16_t>(items, between, mode);
    }
    template <class E, class F = NoFields>
    void list32(std::vector<E>& items, F&& between = F(), ListMode mode = ListMode::Exact) {
        self().template countedList<uint32_t>(items, between, mode);
    }
    template <class E, class F = NoFields>
    void listI32(std::vector<E>& items, F&& between = F(), ListMode mode = ListMode::Exact) {
        self().template countedList<int32_t>(items, between, mode);
    }

private:
    Visitor& self() { return static_cast<Visitor&>(*this); }
};

// Reads the fields of a record from a bounded payload.
class Reader : public ListForms<Reader> {
public:
    explicit Reader(PayloadReader& r) : r_(r) {}

    void u8(uint8_t& x) { x = r_.u8(); }
    void i8(int8_t& x) { x = static_cast<int8_t>(r_.u8()); }
    void u16(uint16_t& x) { x = r_.u16(); }
    void i16(int16_t& x) { x = r_.i16(); }
    void u32(uint32_t& x) { x = r_.u32(); }
    void i32(int32_t& x) { x = r_.i32(); }
    void u64(uint64_t& x) { x = r_.u64(); }
    void i64(int64_t& x) { x = r_.i64(); }
    void f32(float& x) { x = r_.f32(); }
    void f64(double& x) { x = r_.f64(); }

    void seat(int8_t& s) {
        i8(s);
        require(s >= 1 && s <= 4);
    }
    void seatOf(uint8_t& s, uint8_t most) {
        u8(s);
        require(s >= 1 && s <= most);
    }
    void text(std::string& s, size_t field) { s = r_.text(field); }
    void textUpTo(std::string& s, size_t maxField) {
        s = r_.text(r_.remaining() < maxField ? r_.remaining() : maxField);
    }
    void restText(std::string& s) { s = r_.text(r_.remaining()); }
    void restBytes(std::vector<uint8_t>& b) {
        b.resize(r_.remaining());
        if (!b.empty()) r_.bytes(b.data(), b.size());
    }
    template <size_t N>
    void bytes(uint8_t (&b)[N]) {
        if (!r_.bytes(b, N)) std::fill(b, b + N, uint8_t{0});
    }
    template <size_t N>
    void bytes(std::array<uint8_t, N>& b) {
        if (!r_.bytes(b.data(), N)) b.fill(0);
    }
    void blob32(std::vector<uint8_t>& b) {
        const size_t n = r_.checkCount(r_.u32(), 1);
        b.resize(n);
        if (n) r_.bytes(b.data(), n);
    }
    void text16(std::string& s, size_t keep) {
        const size_t n = r_.checkCount(r_.u16(), 1);
        const size_t kept = n < keep ? n : keep;
        s = r_.text(kept);
        if (r_.ok()) r_.skip(n - kept);
    }
    void tailU32(uint32_t& x, bool& present) {
        present = r_.remaining() >= 4;
        x = present ? r_.u32() : 0;
    }
    void skip(size_t n) { r_.skip(n); }
    void require(bool condition) {
        if (!condition) r_.fail();
    }

    template <class R>
    void record(R& rec) {
        rec.fields(*this);
    }

    template <class E>
    void stridedList8(std::vector<E>& items) {
        stridedList<uint8_t>(items);
    }
    template <class E>
    void stridedList16(std::vector<E>& items) {
        stridedList<uint16_t>(items);
    }
    template <class E>
    void stridedListI8(std::vector<E>& items) {
        items.clear();
        const int8_t count = static_cast<int8_t>(r_.u8());
        require(count >= 0);
        stridedItems(count, items);
    }
    template <class Count, class E>
    void stridedList(std::vector<E>& items) {
        items.clear();
        Count count{};
        readNumber(count);
        stridedItems(static_cast<int64_t>(count), items);
    }

    bool ok() const { return r_.ok(); }

private:
    friend class ListForms<Reader>;
    // The u16 record size after a list's count, then `count` records of that size.
    template <class E>
    void stridedItems(int64_t count, std::vector<E>& items) {
        const uint16_t stride = r_.u16();
        // A record size below what every record holds is a broken list, even with no records.
        require(stride >= minimumSize<E>());
        if (!r_.ok() || count <= 0) return;
        const size_t n = r_.checkCount(count, stride);
        items.reserve(n);
        for (size_t i = 0; i < n && r_.ok(); ++i) {
            const size_t start = r_.offset();
            items.emplace_back();
            items.back().fields(*this);
            const size_t used = r_.offset() - start;
            if (used <= stride) r_.skip(stride - used);
        }
    }

    template <class Count, class E, class F>
    void countedList(std::vector<E>& items, F&& between, ListMode mode) {
        items.clear();
        Count raw{};
        readNumber(raw);
        between(*this);
        if (!r_.ok()) return;
        const int64_t count = static_cast<int64_t>(raw);
        const size_t stride = minimumSize<E>();
        size_t n = 0;
        if (mode == ListMode::KeepWhole) {
            const size_t whole = stride ? r_.remaining() / stride : r_.remaining();
            n = count > 0 ? static_cast<size_t>(count) : 0;
            if (n > whole) {
                logClippedList(count, whole);
                n = whole;
            }
        } else {
            n = r_.checkCount(count, stride);
        }
        items.reserve(n);
        for (size_t i = 0; i < n && r_.ok(); ++i) {
            items.emplace_back();
            item(items.back());
        }
    }
    template <class E>
    void item(E& e) {
        if constexpr (std::is_arithmetic_v<E>) {
            readNumber(e);
        } else {
            e.fields(*this);
        }
    }
    void readNumber(uint8_t& x) { u8(x); }
    void readNumber(int8_t& x) { i8(x); }
    void readNumber(uint16_t& x) { u16(x); }
    void readNumber(int16_t& x) { i16(x); }
    void readNumber(uint32_t& x) { u32(x); }
    void readNumber(int32_t& x) { i32(x); }
    void readNumber(uint64_t& x) { u64(x); }
    void readNumber(int64_t& x) { i64(x); }
    void readNumber(float& x) { f32(x); }
    void readNumber(double& x) { f64(x); }

    PayloadReader& r_;
};

// Writes the fields of a record through the packet builder. A field that does not fit, or a
// list longer than its count can say, refuses the whole frame.
class Writer : public ListForms<Writer> {
public:
    explicit Writer(c_pack& pack) : pack_(pack) {}

    void u8(const uint8_t& x) { put(x); }
    void i8(const int8_t& x) { put(static_cast<uint8_t>(x)); }
    void u16(const uint16_t& x) { put(x); }
    void i16(const int16_t& x) { put(static_cast<uint16_t>(x)); }
    void u32(const uint32_t& x) { put(x); }
    void i32(const int32_t& x) { put(static_cast<uint32_t>(x)); }
    void u64(const uint64_t& x) {
        put(static_cast<uint32_t>(x));
        put(static_cast<uint32_t>(x >> 32));
    }
    void i64(const int64_t& x) { u64(static_cast<uint64_t>(x)); }
    void f32(const float& x) {
        uint32_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        put(bits);
    }
    void f64(const double& x) {
        uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        u64(bits);
    }

    // Seats are written as they are: the servers' fakes send bad ones on purpose.
    void seat(const int8_t& s) { i8(s); }
    void seatOf(const uint8_t& s, uint8_t) { u8(s); }
    // Cut or zero-padded to the field.
    void text(const std::string& s, size_t field) {
        const size_t n = s.size() < field ? s.size() : field;
        raw(s.data(), n);
        zeros(field - n);
    }
    void textUpTo(const std::string& s, size_t maxField) { text(s, maxField); }
    // The text and its terminating zero.
    void restText(const std::string& s) {
        raw(s.data(), s.size());
        zeros(1);
    }
    void restBytes(const std::vector<uint8_t>& b) { raw(b.data(), b.size()); }
    template <size_t N>
    void bytes(const uint8_t (&b)[N]) {
        raw(b, N);
    }
    template <size_t N>
    void bytes(const std::array<uint8_t, N>& b) {
        raw(b.data(), N);
    }
    void blob32(const std::vector<uint8_t>& b) {
        if (b.size() > std::numeric_limits<uint32_t>::max()) ok_ = false;
        put(static_cast<uint32_t>(b.size()));
        raw(b.data(), b.size());
    }
    // The whole text: `keep` bounds only what a reader takes.
    void text16(const std::string& s, size_t) {
        if (s.size() > 0xFFFF) {
            ok_ = false;
            return;
        }
        u16(static_cast<uint16_t>(s.size()));
        raw(s.data(), s.size());
    }
    void tailU32(const uint32_t& x, const bool& present) {
        if (present) put(x);
    }
    void skip(size_t n) { zeros(n); }
    void require(bool) {}

    template <class R>
    void record(R& rec) {
        rec.fields(*this);
    }

    // Records of their own minimum size.
    template <class E>
    void stridedList8(std::vector<E>& items) {
        stridedList<uint8_t>(items);
    }
    template <class E>
    void stridedList16(std::vector<E>& items) {
        stridedList<uint16_t>(items);
    }
    template <class Count, class E>
    void stridedList(std::vector<E>& items) {
        if (items.size() > std::numeric_limits<Count>::max()) ok_ = false;
        put(static_cast<Count>(items.size()));
        put(static_cast<uint16_t>(minimumSize<E>()));
        for (E& e : items) e.fields(*this);
    }
    template <class E>
    void stridedListI8(std::vector<E>& items) {
        if (items.size() > static_cast<size_t>(std::numeric_limits<int8_t>::max())) ok_ = false;
        put(static_cast<uint8_t>(items.size()));
        put(static_cast<uint16_t>(minimumSize<E>()));
        for (E& e : items) e.fields(*this);
    }

    bool ok() const { return ok_ && !pack_.isOverflowed(); }

private:
    friend class ListForms<Writer>;
    template <class Count, class E, class F>
    void countedList(std::vector<E>& items, F&& between, ListMode) {
        if (items.size() > static_cast<size_t>(std::numeric_limits<Count>::max())) ok_ = false;
        writeNumber(static_cast<Count>(items.size()));
        between(*this);
        for (E& e : items) item(e);
    }
    template <class E>
    void item(E& e) {
        if constexpr (std::is_arithmetic_v<E>) {
            writeNumber(e);
        } else {
            e.fields(*this);
        }
    }
    void writeNumber(uint8_t n) { u8(n); }
    void writeNumber(int8_t n) { i8(n); }
    void writeNumber(uint16_t n) { u16(n); }
    void writeNumber(int16_t n) { i16(n); }
    void writeNumber(uint32_t n) { u32(n); }
    void writeNumber(int32_t n) { i32(n); }
    void writeNumber(uint64_t n) { u64(n); }
    void writeNumber(int64_t n) { i64(n); }
    void writeNumber(float n) { f32(n); }
    void writeNumber(double n) { f64(n); }

    void put(uint8_t x) { pack_.pack(static_cast<unsigned char>(x), 0); }
    void put(uint16_t x) { pack_.pack(static_cast<unsigned short>(x), 0); }
    void put(uint32_t x) { pack_.pack(static_cast<unsigned int>(x), 0); }
    void raw(const void* p, size_t n) {
        if (n > static_cast<size_t>(std::numeric_limits<int>::max())) {
            ok_ = false;
            return;
        }
        if (n) pack_.pack(static_cast<const char*>(p), static_cast<int>(n));
    }
    void zeros(size_t n) {
        static const char kZeros[64] = {};
        while (n > 0 && ok()) {
            const size_t step = n < sizeof kZeros ? n : sizeof kZeros;
            raw(kZeros, step);
            n -= step;
        }
    }

    c_pack& pack_;
    bool ok_ = true;
};

// Counts the bytes a record takes. `fixedPrefix` is what comes before its first open-ended
// field (a rest of the payload or a text that may end early); a record without one has its
// whole size there.
class Size : public ListForms<Size> {
public:
    void u8(const uint8_t&) { add(1); }
    void i8(const int8_t&) { add(1); }
    void u16(const uint16_t&) { add(2); }
    void i16(const int16_t&) { add(2); }
    void u32(const uint32_t&) { add(4); }
    void i32(const int32_t&) { add(4); }
    void u64(const uint64_t&) { add(8); }
    void i64(const int64_t&) { add(8); }
    void f32(const float&) { add(4); }
    void f64(const double&) { add(8); }
    void seat(const int8_t&) { add(1); }
    void seatOf(const uint8_t&, uint8_t) { add(1); }
    void text(const std::string&, size_t field) { add(field); }
    void textUpTo(const std::string&, size_t maxField) {
        open();
        add(maxField);
    }
    void restText(const std::string& s) {
        open();
        add(s.size() + 1);
    }
    void restBytes(const std::vector<uint8_t>& b) {
        open();
        add(b.size());
    }
    template <size_t N>
    void bytes(const uint8_t (&)[N]) {
        add(N);
    }
    template <size_t N>
    void bytes(const std::array<uint8_t, N>&) {
        add(N);
    }
    void blob32(const std::vector<uint8_t>& b) { add(4 + b.size()); }
    void text16(const std::string& s, size_t) { add(2 + s.size()); }
    void tailU32(const uint32_t&, const bool& present) {
        open();
        if (present) add(4);
    }
    void skip(size_t n) { add(n); }
    void require(bool) {}

    template <class R>
    void record(R& rec) {
        rec.fields(*this);
    }

    template <class E>
    void stridedList8(std::vector<E>& items) {
        add(2); // the record size after the count
        countedList<uint8_t>(items, NoFields(), ListMode::Exact);
    }
    template <class E>
    void stridedList16(std::vector<E>& items) {
        add(2);
        countedList<uint16_t>(items, NoFields(), ListMode::Exact);
    }
    template <class E>
    void stridedListI8(std::vector<E>& items) {
        stridedList8(items);
    }

    size_t total = 0;
    size_t fixedPrefix = 0;
    bool hasOpenTail = false;

private:
    friend class ListForms<Size>;
    template <class Count, class E, class F>
    void countedList(std::vector<E>& items, F&& between, ListMode mode) {
        add(sizeof(Count));
        between(*this);
        // A list that keeps what arrived whole may end anywhere after its count.
        if (mode == ListMode::KeepWhole) open();
        for (E& e : items) {
            if constexpr (std::is_arithmetic_v<E>) {
                add(sizeof(E));
            } else {
                e.fields(*this);
            }
        }
    }
    void add(size_t n) {
        total += n;
        if (!hasOpenTail) fixedPrefix += n;
    }
    void open() { hasOpenTail = true; }
};

template <class Record>
size_t minimumSize() {
    if constexpr (std::is_arithmetic_v<Record>) {
        return sizeof(Record);
    } else {
        Record empty{};
        Size size;
        empty.fields(size);
        return size.fixedPrefix;
    }
}

// The bytes of a record's body.
template <class Record>
size_t bodySize(const Record& rec) {
    Size size;
    const_cast<Record&>(rec).fields(size);
    return size.total;
}

// Reads a whole record from `n` bytes; false when they do not hold it.
template <class Record>
bool readBody(const uint8_t* data, size_t n, Record& rec) {
    PayloadReader payload(data, n);
    Reader reader(payload);
    rec.fields(reader);
    return reader.ok();
}

// Writes header and body into `out`; false (and `out` empty) when the frame cannot be built or
// would be longer than a frame may be.
template <class Record>
bool writeFrame(const Record& rec, uint16_t id, uint32_t userId, uint32_t status, std::vector<uint8_t>& out) {
    // The frame is sized from the record's declaration: a frame takes only the bytes it sends.
    const size_t size = static_cast<size_t>(NetCmdHead::kSize) + bodySize(rec);
    if (size > static_cast<size_t>(NetCmdHead::kMaxFrame)) {
        out.clear();
        return false;
    }
    out.assign(size, 0);
    c_pack pack;
    pack.begin(reinterpret_cast<char*>(out.data()), static_cast<int>(size));
    pack.pack(static_cast<unsigned short>(id), 0);
    pack.pack(static_cast<unsigned int>(userId), 0);
    pack.pack(static_cast<unsigned int>(status), 0);
    Writer writer(pack);
    // The writer only reads the fields: fields() is one template for reading and writing.
    const_cast<Record&>(rec).fields(writer);
    const int length = pack.end(0);
    if (!writer.ok() || length < NetCmdHead::kSize) {
        out.clear();
        return false;
    }
    out.resize(static_cast<size_t>(length));
    return true;
}

// The frame of a record under its own id (or `id` for a record several ids share); empty when
// it cannot be built.
template <class Record>
std::vector<uint8_t> frameOf(const Record& rec, uint32_t userId = 0, uint32_t status = 0) {
    std::vector<uint8_t> out;
    writeFrame(rec, Record::kId, userId, status, out);
    return out;
}
template <class Record>
std::vector<uint8_t> frameOf(uint16_t id, const Record& rec, uint32_t userId = 0, uint32_t status = 0) {
    std::vector<uint8_t> out;
    writeFrame(rec, id, userId, status, out);
    return out;
}

// A record with no body: the header alone.
struct Empty {
    template <class V>
    void fields(V&) {}
};

} // namespace wire

// Parses `param` into `msg`. A payload too short for it is dropped with one log line and false
// comes back; the owner of the id still consumes it.
template <class Msg>
bool readMessage(const MsgParam& param, Msg& msg, int msgId = Msg::kId) {
    const size_t n = param.payloadLen > 0 ? static_cast<size_t>(param.payloadLen) : 0;
    if (wire::readBody(param.payload, n, msg)) return true;
    logDroppedMessage(msgId, param.payloadLen);
    return false;
}
