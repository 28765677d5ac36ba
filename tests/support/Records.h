#pragma once
// Frames and bodies of declared message records, for tests that deliver messages or check what
// was sent:
//
//     NetCmd_PlayerLeave leave;
//     leave.seat = 3;
//     deliver(leave.kId, fh_test::bodyOf(leave));
//     EXPECT_EQ(hall.last(44004).raw, wire::frameOf(shot, kUser));
#include "net/NetCmdHead.h"
#include "net/Wire.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace fh_test {

// Fills every field of a record with values of its own, different from the defaults: numbers
// from a running counter, seats in 1..4, texts shorter than their fields, two items per list.
class RecordFiller : public wire::ListForms<RecordFiller> {
public:
    template <class T>
    void num(T& x) {
        x = static_cast<T>(next());
    }
    void u8(uint8_t& x) { num(x); }
    void i8(int8_t& x) { num(x); }
    void u16(uint16_t& x) { num(x); }
    void i16(int16_t& x) { num(x); }
    void u32(uint32_t& x) { num(x); }
    void i32(int32_t& x) { num(x); }
    void u64(uint64_t& x) { x = (static_cast<uint64_t>(next()) << 32) | next(); }
    void i64(int64_t& x) { x = -static_cast<int64_t>(next()); }
    void f32(float& x) { x = static_cast<float>(next()) / 4.0f; }
    void f64(double& x) { x = static_cast<double>(next()) / 8.0; }
    void seat(int8_t& s) { s = static_cast<int8_t>(1 + next() % 4); }
    void text(std::string& s, size_t field) { s = word(field - 1); }
    void textUpTo(std::string& s, size_t maxField) { s = word(maxField - 1); }
    void restText(std::string& s) { s = word(9); }
    void restBytes(std::vector<uint8_t>& b) { b = {static_cast<uint8_t>(next()), 0, static_cast<uint8_t>(next())}; }
    template <size_t N>
    void bytes(uint8_t (&b)[N]) {
        for (uint8_t& x : b) x = static_cast<uint8_t>(next());
    }
    void blob32(std::vector<uint8_t>& b) { b.assign(5, static_cast<uint8_t>(next())); }
    void text16(std::string& s, size_t keep) { s = word(keep); }
    void tailU32(uint32_t& x, bool& present) {
        num(x);
        present = true;
    }
    void skip(size_t) {}
    void require(bool) {}
    template <class R>
    void record(R& r) {
        r.fields(*this);
    }
    // Every counted list (wire::ListForms) gets two items.
    template <class Count, class E, class F>
    void countedList(std::vector<E>& items, F&& between, wire::ListMode) {
        fillList(items, between);
    }
    template <class E>
    void stridedList8(std::vector<E>& items) {
        fillList(items, wire::NoFields());
    }
    template <class E>
    void stridedList16(std::vector<E>& items) {
        fillList(items, wire::NoFields());
    }

private:
    uint32_t next() { return counter_ += 37; }
    std::string word(size_t most) {
        std::string s;
        const size_t n = 1 + next() % (most < 7 ? most : 7);
        for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + next() % 26));
        return s;
    }
    template <class E, class F>
    void fillList(std::vector<E>& items, F&& between) {
        between(*this);
        items.resize(2);
        for (E& e : items) {
            if constexpr (std::is_arithmetic_v<E>) {
                num(e);
            } else {
                e.fields(*this);
            }
        }
    }
    uint32_t counter_ = 11;
};

// `rec` with every field filled (RecordFiller).
template <class Record>
void fill(Record& rec) {
    RecordFiller filler;
    rec.fields(filler);
}

// The payload a handler receives for `rec` (the frame without its header).
template <class Record>
std::vector<uint8_t> bodyOf(const Record& rec) {
    const std::vector<uint8_t> frame = wire::frameOf(uint16_t{0}, rec);
    return std::vector<uint8_t>(frame.begin() + NetCmdHead::kSize, frame.end());
}

} // namespace fh_test
