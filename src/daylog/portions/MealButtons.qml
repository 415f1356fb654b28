import QtQuick
import Kindora.DayLog
import Kindora.Ui

// Breakfast, Lunch, Dinner and Snack. It reports a tap; the owner sets `selected`.
SegmentedControl {
    property string selected

    signal chosen(string label)

    objectName: "MealButtons"
    options: MealChoice.labels
    currentIndex: options.indexOf(selected)
    onActivated: index => chosen(options[index])
}
