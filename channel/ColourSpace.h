// The colour spaces CSS names, as far as they lead to and from the 8-bit
// sRGB of the mix: the conversions and constants of CSS Color 4, and its
// gamut mapping. Pure arithmetic in double precision, but for the model of
// a browser's single-precision painting.
#pragma once

#include "Channel.h"

#include <array>

namespace varnel {

// Red, green and blue of an RGB space as color() writes them: 0 to 1, with
// the space's own transfer curve. Outside 0 to 1 is outside its gamut.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// Lightness and two opponent axes: CIE Lab (D50, lightness 0 to 100) or
// Oklab (lightness 0 to 1).
struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

// The polar form of a Lab: chroma, and the hue in degrees.
struct Lch {
    double l = 0;
    double c = 0;
    double h = 0;
};

struct Hsl {
    double h = 0;
    double s = 0;
    double l = 0;
};

// The spaces of color(); the XYZ ones take X, Y and Z for red, green, blue.
enum class ColorFunctionSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    DisplayP3Linear,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
};

// A hue in degrees brought into [0, 360).
double NormalisedHue(double degrees);

// CSS Color 4's hsl() and hwb() resolved to sRGB: hue in degrees,
// saturation, lightness, whiteness and blackness as fractions (1 is 100%).
Rgb SrgbFromHsl(double hue, double saturation, double lightness);
Rgb SrgbFromHwb(double hue, double whiteness, double blackness);

Rgb SrgbFromColorFunction(ColorFunctionSpace space, Rgb components);
Rgb SrgbFromLab(Lab lab);
Rgb SrgbFromOklab(Lab oklab);
Lab OklabFromSrgb(Rgb srgb);

// The linear light of an sRGB component and back, and an Oklab colour's
// linear-light sRGB: what SrgbFromOklab gives before its transfer curve.
double LinearFromSrgb(double component);
double SrgbFromLinear(double linear);
Rgb LinearSrgbFromOklab(Lab oklab);

// The linear light of each of the 256 levels of an 8-bit channel, and where
// each level meets the next: element k of the second is that of
// (k + 0.5) / 255, the edge between levels k and k + 1.
const std::array<double, 256>& LinearLevels();
const std::array<double, 255>& LinearHalfSteps();
Lch PolarFromLab(Lab lab);
Lab LabFromPolar(Lch lch);

// A hue's cosine and sine, for a caller that tries many lightnesses and
// chromas at one hue: LabFromPolar with it gives what LabFromPolar(Lch)
// gives, bit for bit, without the trigonometry each time.
struct HueTurn {
    double cos = 1;
    double sin = 0;
};
HueTurn HueTurnOf(double degrees);
Lab LabFromPolar(double lightness, double chroma, HueTurn turn);

// LinearSrgbFromOklab taken apart for a caller that judges many
// lightnesses and chromas by linear light with a margin: Oklab's LMS is the
// lightness plus a and b along two axes, and linear light one matrix times
// the cubed LMS. What that gives differs from LinearSrgbFromOklab in the
// last few places, not bit for bit.
struct OklabAxes {
    std::array<double, 3> perA;
    std::array<double, 3> perB;
    std::array<std::array<double, 3>, 3> linearFromCubed;
};
const OklabAxes& OklabToLinearAxes();

// oklch() as a browser paints it: the numbers kept in single precision and
// converted in it, with the matrices and sRGB curve a browser's colour code
// derives in floats (not CSS's), and no gamut mapping. Gives sRGB 0 to 1,
// not clipped. Chromium 156's canvas differed from it by at most 0.024 of an
// 8-bit step on 900,000 channels measured (its power function is
// approximate), so a caller that needs the browser's 8 bits leaves a margin
// around each half step.
Rgb SinglePrecisionSrgbFromOklch(double lightness, double chroma, double hue);

// The same with the hue's single-precision cosine and sine worked out once.
struct SinglePrecisionHueTurn {
    float cos = 1;
    float sin = 0;
};
SinglePrecisionHueTurn SinglePrecisionHueTurnOf(double hue);
Rgb SinglePrecisionSrgbFromOklch(double lightness, double chroma, SinglePrecisionHueTurn turn);

// The same in two halves: the linear light (floats), and the browser's
// sRGB curve on one component of it.
Rgb SinglePrecisionLinearSrgbFromOklch(double lightness, double chroma, SinglePrecisionHueTurn turn);
double SinglePrecisionSrgbFromLinear(double linear);

// Where the single-precision curve reaches `steps` of 255 (a channel's
// edge, not within a hundredth of a step of 10.32, where the curve's two
// parts meet): linear light below `below` surely gives less, above `above`
// surely more; in between only the curve itself tells.
struct PaintedEdge {
    double below = 0;
    double above = 0;
};
PaintedEdge SinglePrecisionPaintedEdge(double steps);

// A channel of 0 to 255 from its exact value: rounded to the nearest, a half
// up, as CSS serialises (a value within a billionth of a half counts as the
// half, so that 0.5 * 255 reached through other arithmetic still rounds up).
int RoundChannel(double value255);

// The 8-bit colour of sRGB components whose syntax CSS clamps, such as the
// legacy forms' values: each channel on its own into 0 to 1.
Colour ClipTo8Bit(Rgb srgb);

// Whether ClipTo8Bit gives `level` for this one component.
bool ClipsToLevel(double component, int level);

// The 8-bit colour of any colour CSS keeps in its own space: brought into
// the sRGB gamut by CSS Color 4's gamut mapping (chroma reduced in Oklch
// until clipping the rest changes the colour by less than a just-noticeable
// difference), not by clipping each channel.
Colour GamutMapTo8Bit(Rgb srgb);
Colour GamutMapOklabTo8Bit(Lab oklab);

// An 8-bit colour's exact hsl(): hue in degrees (0 for greys), saturation
// and lightness as fractions.
Hsl HslFromColour(Colour colour);

// An 8-bit colour's exact Oklch: lightness 0 to 1, chroma, hue in degrees.
Lch OklchFromColour(Colour colour);

} // namespace varnel
