import QtQuick
import QtQuick.Layouts
import Kindora.Charts
import Kindora.Ui

// The chart suite: the example chart of the kind under test on a card. Space adds a value; a click picks another test.
ScreenFrame {
    id: frame

    required property GraphingSuite screen

    title: "Charts"
    focus: true
    onBack: screen.PopFromStack()
    Keys.onSpacePressed: screen.AddValue()

    MouseArea {
        objectName: "Background"
        anchors.fill: parent
        onReleased: frame.screen.PickRandomTest()
        Accessible.role: Accessible.Button
        Accessible.name: "Another test"
        Accessible.onPressAction: frame.screen.PickRandomTest()
    }
    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.spaceSmall
        width: Math.min(parent.width - 2 * Theme.margin, Theme.contentWidth)
        height: Math.min(parent.height - Theme.margin, width * 1.3)
        spacing: Theme.space

        Label {
            objectName: "Heading"
            Layout.fillWidth: true
            text: frame.screen.heading
            size: Theme.textTitle
            weight: Font.Bold
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.radius
            color: Theme.card

            BarChartView {
                anchors.fill: parent
                anchors.margins: Theme.margin
                visible: frame.screen.graphType === GraphingSuite.Bar
                barChart: frame.screen.barChart
            }
            LineChartView {
                anchors.fill: parent
                anchors.margins: Theme.margin
                visible: frame.screen.graphType === GraphingSuite.Line
                lineChart: frame.screen.lineChart
            }
            AreaChartView {
                anchors.fill: parent
                anchors.margins: Theme.margin
                anchors.bottomMargin: Theme.margin + Theme.spaceLarge
                visible: frame.screen.graphType === GraphingSuite.Area
                areaChart: frame.screen.areaChart
            }
            PieChartView {
                anchors.fill: parent
                anchors.margins: Theme.margin
                visible: frame.screen.graphType === GraphingSuite.PieChart
                pieChart: frame.screen.pieChart
            }
        }
    }
    footer: [
        Label {
            objectName: "Report"
            Layout.fillWidth: true
            text: frame.screen.report
            muted: true
            wrap: true
            horizontalAlignment: Text.AlignHCenter
        },
        Button {
            objectName: "AnotherTest"
            Layout.fillWidth: true
            text: "Another Test"
            onClicked: frame.screen.PickRandomTest()
        }
    ]
}
