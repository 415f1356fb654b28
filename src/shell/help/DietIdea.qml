pragma Singleton
import QtQuick
import Kindora.Ui

// What the tutorial and the help say about this edition's way of eating. A food is [name, picture, calories].
QtObject {
    readonly property var current: ({
            Tressin: {
                motto: "Every food fits",
                summary: "Nothing is off limits. You get a daily budget of calories, carbs, fat and protein, and spend it as you like.",
                foods: [["Apple", "red-apple", 95], ["Egg", "egg", 72], ["Pasta", "pasta", 221], ["Salmon", "salmon", 367], ["Broccoli", "broccoli", 31], ["Cookie", "cookie", 59]],
                points: [["balance-scale", "Three nutrients, one budget", "A gram of carbs or protein has about 4 calories, a gram of fat about 9. Your plan divides the day's calories between the three."], ["pig-face", "Days even out", "Calories that you leave go into your bank, and calories over your goal come out of it."]]
            },
            Zolvi: {
                motto: "Keep the carbs low",
                summary: "Meals are built on meat, fish, eggs, cheese and green vegetables. Starchy and sweet foods start out hidden.",
                foods: [["Avocado", "avocado", 227], ["Egg", "egg", 72], ["Bacon", "bacon", 54], ["Salmon", "salmon", 367], ["Broccoli", "broccoli", 31], ["Cheddar", "cheese-wedge", 113]],
                points: [["leafy-green", "Watch the carb bar", "It is the smallest of your budgets. With net carbs on, fiber does not count against it."], ["magnifying-glass-tilted-left", "Hidden is not forbidden", "Bread, pasta, sweets and most fruit are kept off your grid. Search finds them when you need to log one."]]
            },
            Quandel: {
                motto: "Eat whole foods",
                summary: "Meals are built on food that is close to how it grew. Sweets and highly processed foods start out hidden.",
                foods: [["Apple", "red-apple", 95], ["Egg", "egg", 72], ["Almonds", "almonds", 207], ["Salmon", "salmon", 367], ["Broccoli", "broccoli", 31], ["Blueberries", "blueberries", 42]],
                points: [["carrot", "Simple ingredients", "Your grid shows vegetables, fruit, meat, fish, eggs, nuts and other plain foods."], ["magnifying-glass-tilted-left", "Hidden is not forbidden", "Soda, chips and desserts are kept off your grid. Search finds them when you need to log one."]]
            }
        })[Look.edition]
}
