#include "LookAlikeFonts.h"

#include <QByteArray>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <string_view>
#include <thread>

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

// The desktop's configuration, listing only the first choice of each
// look-alike: fontconfig weighs every font it lists for each font that Qt
// loads. Null if the configuration cannot be read.
FcConfig* firstChoicesOnly()
{
    QByteArray only = "<fontconfig><selectfont><rejectfont><pattern/></rejectfont><acceptfont>";
    for (const LookAlike& lookAlike : lookAlikes) {
        only += QByteArray("<pattern><patelt name=\"family\"><string>") + lookAlike.installed.front() +
                "</string></patelt></pattern>";
    }
    only += "</acceptfont></selectfont></fontconfig>";
    FcConfig* config = FcConfigCreate();
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) &&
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

QString lookAlikeFamily(QStringView designFamily)
{
    // Whichever thread comes first searches; a worker that has not started
    // yet is not waited for.
    searchOnce();
    for (std::size_t i = 0; i < lookAlikes.size(); ++i) {
        if (designFamily == QStringView(lookAlikes[i].design))
            return found[i].isEmpty() ? designFamily.toString() : found[i];
    }
    return designFamily.toString();
}

QFont defaultFormFont()
{
    QFont font(lookAlikeFamily(u"MS Sans Serif"));
    font.setPixelSize(11); // 8.25 points at 96 dots per inch
    return font;
}
