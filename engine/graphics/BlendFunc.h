#pragma once
// How a picture is blended onto what is behind it: source and destination factors with the usual
// graphics-API values, kept on sprites and particle systems for a drawing backend.
namespace eng {

namespace blend {
constexpr unsigned ZERO = 0;
constexpr unsigned ONE = 1;
constexpr unsigned SRC_COLOR = 0x0300;
constexpr unsigned ONE_MINUS_SRC_COLOR = 0x0301;
constexpr unsigned SRC_ALPHA = 0x0302;
constexpr unsigned ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr unsigned DST_ALPHA = 0x0304;
constexpr unsigned ONE_MINUS_DST_ALPHA = 0x0305;
constexpr unsigned DST_COLOR = 0x0306;
constexpr unsigned ONE_MINUS_DST_COLOR = 0x0307;
} // namespace blend

struct BlendFunc {
    unsigned src = blend::ONE;
    unsigned dst = blend::ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    // Adds onto the background (the destination keeps its full weight).
    bool isAdditive() const { return dst == blend::ONE; }

    static const BlendFunc ALPHA_PREMULTIPLIED;     // ONE, ONE_MINUS_SRC_ALPHA (the default)
    static const BlendFunc ALPHA_NON_PREMULTIPLIED; // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ADDITIVE;                // SRC_ALPHA, ONE
    static const BlendFunc DISABLE;                 // ONE, ZERO
};

inline const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{blend::ONE, blend::ONE_MINUS_SRC_ALPHA};
inline const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA};
inline const BlendFunc BlendFunc::ADDITIVE{blend::SRC_ALPHA, blend::ONE};
inline const BlendFunc BlendFunc::DISABLE{blend::ONE, blend::ZERO};

inline constexpr BlendFunc makeBlendFunc(unsigned src, unsigned dst) { return BlendFunc{src, dst}; }

} // namespace eng
