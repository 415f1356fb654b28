pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Driver
import Kindora.Ui

GalleryFrame {
    id: page

    required property SmallWidgetGallery screen

    gallery: screen
    title: "Widgets"

    Card {
        padding: 0
        spacing: 0

        ListRow {
            objectName: "FadeRow"
            text: "Fade out and in"
            onClicked: faded.opacity < 1 ? faded.fader.ManualFadeIn() : faded.fader.ManualFadeOut()

            AlphaFaderView {
                id: faded

                Glyph {
                    name: "star"
                    filled: true
                    color: Theme.favourite
                }
            }
        }
        ListRow {
            objectName: "TextRow"
            divider: true
            text: "Next text"
            onClicked: weather.ChangeState((weather.state + 1) % weather.states.length)

            LocalizedTextStateView {
                muted: true

                textState: LocalizedTextState {
                    id: weather
                    states: ["Ready", "Steady", "Go"]
                }
            }
        }
        ListRow {
            objectName: "BusyRow"
            divider: true
            text: "Pulse, spin and save"
            subtitle: saving.shown ? "Tap to stop" : "Tap to start"
            onClicked: saving.shown ? saving.EndRotation() : saving.ActivateRotation()

            RowLayout {
                visible: saving.shown

                RapidFadeInAndOutView {
                    text: "Working"
                }
                Spinner {
                    size: Theme.glyph
                }
                SaveIconBehaviorView {
                    behavior: SaveIconBehavior {
                        id: saving
                    }
                }
            }
        }
    }
    RowLayout {
        spacing: Theme.spaceSmall

        TimedPressView {
            objectName: "HoldButton"
            Layout.fillWidth: true
            text: "Hold"
            Layout.preferredWidth: Theme.touch
            press: page.screen.hold
        }
        TimedPressView {
            objectName: "LongPressButton"
            Layout.fillWidth: true
            text: "Long press"
            Layout.preferredWidth: Theme.touch
            press: page.screen.longPress
        }
    }
    ExpandableView {
        title: "Links and labels"
        expandable.expanded: true

        CopyOnClickView {
            objectName: "CopyRow"
            divider: true
            text: "Friend code 4F7K-22"
            onCopied: page.screen.report = "Copied"
        }
        WebLinkButtonView {
            objectName: "WebLink"
            divider: true
            text: "A web page"
            url: "https://example.org"
        }
        LinkButtonView {
            divider: true
            link: page.screen.link
        }
    }
    ExpandableView {
        title: "A grid that grows"
        showsSign: true

        Grid {
            id: dots
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            Layout.topMargin: 0
            Layout.preferredHeight: expander.length
            columns: constraint.constraintCount
            spacing: Theme.unit

            Repeater {
                id: added
                model: 3

                IconButton {
                    text: "Add one more"
                    glyph: "plus"
                    color: Theme.accentSoft
                    onClicked: Qt.callLater(page.addDot) // qmllint disable type
                }
            }
            AutoGridConstraint {
                id: constraint
                width: dots.width
                itemWidth: Theme.touch
                minPadding: dots.spacing
            }
            AutoExpander {
                id: expander
                count: added.count
                constraintCount: dots.columns
                itemColumnNums: dots.columns
                itemCountPadding: 1
                cellLength: Theme.touch
                spacing: dots.spacing
            }
        }
    }
    PlatformObjectActiveHandler {
        enableOnAndroid: true
    }
    PlatformToggle {
        ResolutionRemover {
            Label {
                Layout.fillWidth: true
                text: "This line is for narrow screens only."
                muted: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
        PlatformButton {
            Layout.fillWidth: true
            androidActive: true
            kind: Button.Plain
            text: "For this platform"
            onClicked: page.screen.report = "Pressed"
        }
    }

    Label {
        Layout.fillWidth: true
        text: version.text + " " + username.text
        size: Theme.textSmall
        muted: true
        horizontalAlignment: Text.AlignHCenter

        VersionUpdater {
            id: version
        }
        UsernameHelper {
            id: username
        }
    }

    function addDot() {
        added.model = added.count + 1;
    }
}
