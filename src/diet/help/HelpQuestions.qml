import QtQuick
import Kindora.Ui
import Kindora.Diet

// The questions that people ask most.
Card {
    padding: 0
    spacing: 0

    component Question: ListRow {
        id: row

        property alias answer: faq.answer
        readonly property FaqButton button: FaqButton {
            id: faq
        }

        divider: true
        chevron: true
        onClicked: button.Clicked()
    }

    Question {
        divider: false
        text: "How do I change or delete a food?"
        answer: "Open the Day Log and tap the three dots beside the food. You can change its amount, unit, meal or date there, or delete it."
    }
    Question {
        text: "What if my food is not on the grid?"
        answer: "Search for it first: a search also finds hidden foods. Otherwise log something similar, or tap Quick Add and enter the carbs, fat and protein from its label."
    }
    Question {
        text: "How do I log for another day?"
        answer: "Open the Day Log and go to that day with the arrows. Foods that you then tap are logged to that day. To return, tap the day number over the food grid."
    }
    Question {
        text: "What is the calorie bank?"
        answer: "It adds up the calories that you left, less those that you went over, on the past days on which you logged food. It covers the last 30 days or this month, as you choose in Settings. Tap Bank over the food grid to reset it."
    }
    Question {
        text: "Why do some foods have a warning sign?"
        answer: "A serving of that food has more carbs, fat or protein than is left of the day's goal. The colored dots say which. You can still log it."
    }
    Question {
        text: "What are net carbs?"
        answer: "Carbs without their fiber and sugar alcohols. Settings lets you count either net or total carbs."
    }
    Question {
        text: "How do I record my weight?"
        answer: "Open the Day Log and tap Weight, below the day's foods. A new day starts with the weight of the day before."
    }
    Question {
        text: "Can I hide foods that I never eat?"
        answer: "Yes. Open the Menu, tap Edit Food Grid and switch them off. They stay under Hidden, and a search still finds them."
    }
    Question {
        text: "Does it work without a connection?"
        answer: "Yes. Everything is saved on this device first. Once you have an account, it is sent to the server when you are online."
    }
    Question {
        text: "How do I move to another device?"
        answer: "Open Profile and create an account with your e-mail address, then log in with it on the other device. Without one, only this device can reach your diary."
    }
}
