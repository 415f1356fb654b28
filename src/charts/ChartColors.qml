pragma Singleton
import QtQuick
import Kindora.Ui

// The theme's colours for what a chart was given no colour for: a set, a slice or a bar takes the next one in turn.
QtObject {
    readonly property list<color> series: [Theme.accent, Theme.fat, Theme.protein, Theme.fiber, Theme.water]

    function pick(given: var, index: int): color {
        return given === undefined || given === null ? series[index % series.length] : given;
    }
}
