import Kindora.Ui

// A row that leads to another app's page in the store.
WebLinkButtonView {
    required property LinkButton link

    button: link
    text: link ? link.text : ""
    picture: link ? link.icon : ""
}
