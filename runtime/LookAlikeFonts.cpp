#include "LookAlikeFonts.h"

#include <QByteArray>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <fontconfig/fontconfig.h>

#include <dirent.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

struct LookAlike {
    std::u16string_view design;
    // In order of preference.
    std::array<const char*, 2> installed;
    // Qt draws a bold face that a family lacks only from an OpenType file.
    bool openType;
};

constexpr std::array<LookAlike, 3> lookAlikes{{
    {u"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}, false},
    {u"Palatino Linotype", {"P052", "DejaVu Serif"}, false},
    // Z003 has no bold face, and its Type 1 file would win.
    {u"Monotype Corsiva", {"Z003", "DejaVu Serif"}, true},
}};

using Families = std::array<QString, lookAlikes.size()>;

bool isOpenType(const FcChar8* format)
{
    const std::string_view f(reinterpret_cast<const char*>(format));
    return f == "CFF" || f == "TrueType";
}

// The family as Qt names it, with the foundry that only its OpenType files
// carry when openType asks for them; empty when it is not installed.
QString installedFamily(const char* family, bool openType)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FOUNDRY, FC_FONTFORMAT, nullptr);
    FcFontSet* files = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (!files)
        return {};
    QStringList openTypeFoundries;
    QStringList otherFoundries;
    for (int i = 0; i < files->nfont; ++i) {
        FcChar8* foundry = nullptr;
        FcChar8* format = nullptr;
        if (FcPatternGetString(files->fonts[i], FC_FOUNDRY, 0, &foundry) != FcResultMatch ||
            FcPatternGetString(files->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch)
            continue;
        (isOpenType(format) ? openTypeFoundries : otherFoundries)
            .append(QString::fromUtf8(reinterpret_cast<const char*>(foundry)));
    }
    const bool installed = files->nfont > 0;
    FcFontSetDestroy(files);
    if (!installed)
        return {};
    const QString name = QString::fromLatin1(family);
    // Qt tells a family's files apart only by their foundries.
    if (openType && !otherFoundries.isEmpty()) {
        for (const QString& foundry : std::as_const(openTypeFoundries)) {
            if (!otherFoundries.contains(foundry))
                return QStringLiteral("%1 [%2]").arg(name, foundry);
        }
    }
    return name;
}

// Of the files fontconfig reads from a configuration directory,
// [0-9][0-9]*.conf, those that its numbering gives to font directories and
// rendering settings (00-29), to the user's and the site's own files (50, 51)
// and to changes made while fonts are scanned into the caches that every
// program shares (80-89). The others substitute, classify and alias
// families, choose among fonts, as the list of look-alikes does here, or
// synthesise styles, as Qt does.
bool isKept(std::string_view name)
{
    if (name.size() < 3 || !std::isdigit(static_cast<unsigned char>(name[0])) ||
        !std::isdigit(static_cast<unsigned char>(name[1])) || !name.ends_with(".conf"))
        return false;
    const int number = (name[0] - '0') * 10 + (name[1] - '0');
    return number < 30 || number == 50 || number == 51 || (number >= 80 && number <= 89);
}

// C's calls for files and folders, here and below: C++'s streams and
// std::filesystem, not otherwise used by then, would cost the start-up more
// to load than the few reads they make.
std::optional<QByteArray> readFile(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return std::nullopt;
    QByteArray text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, static_cast<qsizetype>(n));
    std::fclose(file);
    return text;
}

// The names in a folder, in the order fontconfig reads them; none if it is
// no folder.
std::optional<std::vector<std::string>> folderEntries(const std::string& path)
{
    DIR* folder = opendir(path.c_str());
    if (!folder)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(folder))
        names.emplace_back(entry->d_name);
    closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

// Copies the element the reader is at, and everything in it.
void copyElement(QXmlStreamReader& reader, QXmlStreamWriter& writer)
{
    writer.writeCurrentToken(reader);
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        reader.readNext();
        writer.writeCurrentToken(reader);
        if (reader.isStartElement())
            ++depth;
        else if (reader.isEndElement())
            --depth;
    }
}

// The desktop's configuration without the files of its configuration
// directory that substitute families: the program names its fonts, and
// fontconfig would read every substitution rule and then run them all each
// time Qt loads a font. The main file, the font and cache directories, the
// rendering settings and the user's own configuration stay. Empty if the main
// file cannot be read. Runs before the first window, on a worker, so it makes
// no QObject, which would tie Qt to the worker.
QByteArray desktopConfigWithoutSubstitutions(FcConfig* config)
{
    // Given a configuration, fontconfig names its main file without loading it.
    FcChar8* mainFile = FcConfigGetFilename(config, nullptr);
    if (!mainFile)
        return {};
    const std::optional<QByteArray> text = readFile(reinterpret_cast<const char*>(mainFile));
    FcStrFree(mainFile);
    if (!text)
        return {};
    QXmlStreamReader reader(*text);
    if (!reader.readNextStartElement() || reader.name() != u"fontconfig")
        return {};
    QByteArray lean;
    QXmlStreamWriter writer(&lean);
    const auto include = [&writer](const QXmlStreamAttributes& attributes, const QString& file) {
        writer.writeStartElement(QStringLiteral("include"));
        writer.writeAttributes(attributes);
        writer.writeCharacters(file);
        writer.writeEndElement();
    };
    writer.writeStartElement(QStringLiteral("fontconfig"));
    while (reader.readNextStartElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() != u"include" || attributes.hasAttribute(QStringLiteral("prefix"))) {
            copyElement(reader, writer);
            continue;
        }
        // Named as fontconfig names it, relative to its configuration folder.
        const QString target = reader.readElementText();
        FcChar8* found = FcConfigGetFilename(config, reinterpret_cast<const FcChar8*>(target.toUtf8().constData()));
        const std::string included = found ? reinterpret_cast<const char*>(found) : "";
        FcStrFree(found);
        const std::optional<std::vector<std::string>> names = folderEntries(included);
        if (!names) {
            include(attributes, target);
            continue;
        }
        for (const std::string& name : *names) {
            if (isKept(name))
                include(attributes, QString::fromStdString(included + '/' + name));
        }
    }
    if (reader.hasError())
        return {};
    writer.writeEndElement();
    return lean;
}

// The desktop's configuration without its family substitutions, listing only
// the first choice of each look-alike: fontconfig weighs every font it lists
// for each font that Qt loads. Null if the configuration cannot be read.
FcConfig* firstChoicesOnly()
{
    QByteArray only = "<fontconfig><selectfont><rejectfont><pattern/></rejectfont><acceptfont>";
    for (const LookAlike& lookAlike : lookAlikes) {
        only += QByteArray("<pattern><patelt name=\"family\"><string>") + lookAlike.installed.front() +
                "</string></patelt></pattern>";
    }
    only += "</acceptfont></selectfont></fontconfig>";
    FcConfig* config = FcConfigCreate();
    const QByteArray desktop = desktopConfigWithoutSubstitutions(config);
    const bool desktopRead =
        desktop.isEmpty()
            ? FcConfigParseAndLoad(config, nullptr, FcTrue)
            : FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(desktop.constData()), FcTrue);
    if (desktopRead &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(only.constData()), FcTrue) &&
        FcConfigBuildFonts(config))
        return config;
    FcConfigDestroy(config);
    return nullptr;
}

// Makes the configuration current; fontconfig holds its own reference.
bool makeCurrent(FcConfig* config)
{
    if (!config)
        return false;
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return true;
}

Families lookUp()
{
    Families families;
    for (std::size_t i = 0; i < lookAlikes.size(); ++i) {
        for (const char* candidate : lookAlikes[i].installed) {
            families[i] = installedFamily(candidate, lookAlikes[i].openType);
            if (!families[i].isEmpty())
                break;
        }
    }
    return families;
}

// Also makes fontconfig ready for Qt before Qt lists the installed fonts:
// with only the first choices when they are all installed, else with all
// fonts, as the desktop has it.
Families search()
{
    if (makeCurrent(firstChoicesOnly())) {
        const Families families = lookUp();
        if (std::none_of(families.begin(), families.end(), [](const QString& f) { return f.isEmpty(); }))
            return families;
    }
    if (!makeCurrent(FcInitLoadConfigAndFonts()))
        return {};
    return lookUp();
}

std::once_flag searched;
Families found;

void searchOnce()
{
    std::call_once(searched, [] { found = search(); });
}

} // namespace

void findLookAlikeFonts()
{
    std::thread(searchOnce).detach();
}

QFont lookAlikeFont(QStringView designFamily)
{
    // Whichever thread comes first searches; a worker that has not started
    // yet is not waited for.
    searchOnce();
    QString family = designFamily.toString();
    for (std::size_t i = 0; i < lookAlikes.size(); ++i) {
        if (designFamily == QStringView(lookAlikes[i].design) && !found[i].isEmpty())
            family = found[i];
    }
    QFont font(family);
    // As Windows drew the designed windows: glyphs fully hinted, at whole
    // pixels. Qt then renders each glyph once, not at several sub-pixel
    // places. Greek and Latin text needs no shaping: Qt takes the glyphs and
    // their widths from the font's own tables instead of running HarfBuzz.
    // Both spare much of the work of the windows' first drawing.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont defaultFormFont()
{
    QFont font = lookAlikeFont(u"MS Sans Serif");
    font.setPixelSize(11); // 8.25 points at 96 dots per inch
    return font;
}
