pragma Singleton
import QtQuick
import Kindora.Ui

// Every colour and size of the look. No other QML file holds a literal of either.
QtObject {
    readonly property bool dark: Look.dark

    readonly property color background: dark ? "#191A32" : "#F5F6FA"
    readonly property color card: dark ? "#232546" : "#FFFFFF"
    readonly property color line: dark ? "#363960" : "#E6E9F2"
    readonly property color text: dark ? "#FFFFFF" : "#191A32"
    readonly property color muted: dark ? "#A3A8C3" : "#666C85"
    readonly property color faint: dark ? "#5E6390" : "#B4B9CC"
    // Buttons, switches, links and marks take the colour of the scene's edition: the fasting and exercise screens their
    // own, the diaries this blue.
    readonly property color accent: Look.sceneEdition === "Ildrun" ? fasting : Look.sceneEdition === "Vormack" ? exercise : diaryAccent
    readonly property color accentSoft: Look.sceneEdition === "Ildrun" ? fastingSoft : Look.sceneEdition === "Vormack" ? exerciseSoft : diaryAccentSoft
    readonly property color textOnAccent: dark ? "#191A32" : "#FFFFFF"
    readonly property color diaryAccent: dark ? "#8FB1FF" : "#3566DE"
    readonly property color diaryAccentSoft: dark ? "#31406F" : "#E2EBFF"
    readonly property color danger: dark ? "#FF7A68" : "#D9442F"
    readonly property color dangerSoft: dark ? "#4A2F49" : "#FCE9E6"
    readonly property color success: dark ? "#35B98A" : "#1B8A63"
    readonly property color favourite: "#F5B82E"
    readonly property color knob: "#FFFFFF"
    readonly property color scrim: dark ? "#B30A0B18" : "#80191A32"
    // One ring of a floating panel's shadow; the rings overlap, darkest next to the panel.
    readonly property color shadow: dark ? "#33000000" : "#1A191A32"
    readonly property color hover: dark ? "#12FFFFFF" : "#0A191A32"
    readonly property color press: dark ? "#26FFFFFF" : "#1A191A32"
    readonly property color clear: "transparent"

    // A pressable's fill of `base`, under the pointer or pressed.
    function fill(base: color, hovered: bool, down: bool): color {
        return down ? Qt.tint(base, press) : hovered ? Qt.tint(base, hover) : base;
    }

    readonly property color carbs: "#5D8EFF"
    readonly property color fat: "#FE9441"
    readonly property color protein: "#A678F0"
    readonly property color fiber: "#35B98A"
    readonly property color water: "#3FB3F0"
    readonly property color waterSoft: Qt.alpha(water, 0.2)
    readonly property color edition: ({
            Zolvi: dark ? "#F27DC0" : "#C93C8E",
            Quandel: dark ? "#4CC48C" : "#2E9E6B",
            Tressin: dark ? "#FE9441" : "#E8741A",
            Ildrun: dark ? "#A98BF5" : "#7A55D6",
            Vormack: dark ? "#3DBBD4" : "#1690A8"
        })[Look.edition]
    // The fasting screens keep their own colour in every edition that opens them.
    readonly property color fasting: dark ? "#A98BF5" : "#7A55D6"
    readonly property color fastingSoft: dark ? "#3A3168" : "#EEE8FB"
    readonly property color textOnFasting: dark ? "#191A32" : "#FFFFFF"
    // And the exercise screens theirs.
    readonly property color exercise: dark ? "#3DBBD4" : "#1690A8"
    readonly property color exerciseSoft: dark ? "#1F4152" : "#E0F3F7"
    readonly property color textOnExercise: dark ? "#191A32" : "#FFFFFF"
    readonly property string editionMark: "mark-" + Look.edition.toLowerCase()

    readonly property string fontFamily: "Inter"
    // Only for a word that would not fit otherwise.
    readonly property int textSmallest: 9
    readonly property int textSmall: 12
    readonly property int textBody: 15
    readonly property int textLarge: 17
    readonly property int textTitle: 22
    readonly property int textHero: 44
    readonly property real paragraphLeading: 1.15
    readonly property real captionLeading: 0.9

    // Any other distance is a multiple of the unit.
    readonly property int unit: 4
    readonly property int spaceSmall: 8
    readonly property int space: 12
    readonly property int margin: 16
    readonly property int spaceLarge: 24
    readonly property int hairline: 1
    readonly property int stroke: 2
    readonly property int radiusSmall: 12
    readonly property int radius: 16

    readonly property int touch: 44
    readonly property int chipHeight: 36
    readonly property int buttonHeight: 52
    readonly property int rowHeight: 56
    readonly property int wheelRow: 40
    readonly property int titleBarHeight: 56
    readonly property int bottomBarHeight: 64
    readonly property int barThickness: 6
    readonly property int glyphTiny: 14
    readonly property int glyphSmall: 16
    readonly property int glyphMedium: 18
    readonly property int glyph: 22
    readonly property int pictureSmall: 32
    readonly property int picture: 48
    readonly property int pictureLarge: 96
    readonly property int pictureHero: 128
    readonly property int dialogWidth: 400
    readonly property int contentWidth: 560
    readonly property int wideContentWidth: 1080

    readonly property int shadowRings: 5
    readonly property real disabledOpacity: 0.4
    readonly property real distantScale: 0.8
    readonly property int quick: 120
    readonly property int slow: 250
    readonly property int spin: 900
}
