import QtQuick
import QtQuick3D

// An unlit surface of the hall in one colour, drawn as the view's filmic tone mapping shows an unlit
// PrincipledMaterial of `baseColor`. The colour on screen is the same for every pixel, so it is worked
// out once here instead of by the software renderer in each of the two million pixels the hall covers.
// It follows the view's tone mapping only while that stays filmic, as the showroom's does.
CustomMaterial {
    id: tone

    property color baseColor: "#FFFFFF"

    // The renderer's steps: its approximation of the colour made linear, the filmic curve (with its
    // white point at 11.2), and its approximation of the sRGB curve on the way out.
    function shownChannel(value) {
        const linear = value * (value * (value * 0.305306011 + 0.682171111) + 0.012522878)
        const filmic = function (x) {
            return (x * (0.15 * x + 0.05) + 0.004) / (x * (0.15 * x + 0.5) + 0.06) - 0.02 / 0.3
        }
        const mapped = filmic(linear * 2) / filmic(11.2)
        const s1 = Math.sqrt(mapped)
        const s2 = Math.sqrt(s1)
        const s3 = Math.sqrt(s2)
        return 0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3
    }

    // A vector, not a colour, so that it reaches the shader as it is, without a conversion to linear.
    property vector4d shown: Qt.vector4d(shownChannel(baseColor.r), shownChannel(baseColor.g),
                                         shownChannel(baseColor.b), 1)

    shadingMode: CustomMaterial.Unshaded
    // Resolved here, beside this file, wherever the material is used from.
    fragmentShader: Qt.resolvedUrl("halltone.frag")
}
