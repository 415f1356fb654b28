#include "app/Options.h"

#include "base/AppInfo.h"
#include "base/Deployment.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <cstdio>

Options::Options(const QString& description)
{
    m_parser.setApplicationDescription(description);
    m_parser.addOptions({
        {"edition", "The edition to run: " + AppInfo::Editions().join(", ") + ". Default: Tressin.", "NAME"},
        {"data-dir", "The folder that holds the diary.", "DIR"},
        {"server", "The address of the server's REST API.", "URL"},
        {"offline", "Run as if there were no network."},
        {"size", "The size of the window. Default: 390x844.", "WxH"},
        {"config", "A JSON file of deployment settings.", "FILE"},
        {{"h", "help"}, "Show this help."},
        {"version", "Show the version."},
    });
}

std::optional<int> Options::Read(int argc, char** argv)
{
    // A passing application object gives the parser the arguments without the need of a display.
    const QCoreApplication application(argc, argv);
    if (!m_parser.parse(application.arguments()))
        return Refuse(m_parser.errorText());
    if (m_parser.isSet("help") || m_parser.isSet("version")) {
        const QString text = m_parser.isSet("help") ? m_parser.helpText() : "Kindora " + AppInfo::Version() + u'\n';
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (const QString problem = Apply(); !problem.isEmpty())
        return Refuse(problem);
    return std::nullopt;
}

int Options::Refuse(const QString& problem)
{
    std::fprintf(stderr, "kindora: %s\n", qPrintable(problem.simplified()));
    return UsageError;
}

QString Options::Apply()
{
    if (!m_parser.positionalArguments().isEmpty())
        return "unexpected argument \"" + m_parser.positionalArguments().first() + "\"; see --help";

    if (m_parser.isSet("edition"))
        edition = m_parser.value("edition");
    if (!AppInfo::Editions().contains(edition))
        return "there is no edition \"" + edition + "\"; choose one of " + AppInfo::Editions().join(", ");
    AppInfo::Current().ProductName = edition;

    if (m_parser.isSet("size")) {
        const auto match = QRegularExpression(R"(^(\d{3,4})x(\d{3,4})$)").match(m_parser.value("size"));
        size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        if (size.width() < 320 || size.height() < 480 || size.width() > 8192 || size.height() > 8192)
            return "--size takes WxH, from 320x480 to 8192x8192";
    }

    dataDirectory = m_parser.value("data-dir");
    if (m_parser.isSet("data-dir") && dataDirectory.isEmpty())
        return "--data-dir takes a folder";
    offline = m_parser.isSet("offline");

    Deployment& deployment = Deployment::Current();
    if (m_parser.isSet("config")) {
        if (const QString problem = deployment.Load(m_parser.value("config")); !problem.isEmpty())
            return problem;
    }
    if (m_parser.isSet("server"))
        deployment.ServerURL = m_parser.value("server");
    const QUrl server(deployment.ServerURL, QUrl::StrictMode);
    if (!server.isValid() || server.host().isEmpty() || (server.scheme() != "http" && server.scheme() != "https"))
        return "the server's address must be an http or https URL, such as https://example.org/parse";
    return {};
}
