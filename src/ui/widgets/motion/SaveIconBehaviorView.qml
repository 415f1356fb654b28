import Kindora.Ui

// The stepping symbol that shows while something is being saved.
Glyph {
    required property SaveIconBehavior behavior

    visible: behavior !== null && behavior.shown
    rotation: behavior ? behavior.angle : 0
    name: "loader-circle"
    color: Theme.accent
}
