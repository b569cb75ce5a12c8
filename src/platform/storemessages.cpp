#include "platform/storemessages.h"

#include "platform/services.h"
#include "store/recovery.h"
#include "store/startup.h"

using namespace Qt::StringLiterals;

namespace platform {

namespace {

QString emptyFileText(store::DataFile file)
{
    static const QString texts[] = {
        u"Du har inte registrerat någon bana ännu."_s,
        u"Du har inte registrerat någon runda ännu."_s,
        u"Du har inte registrerat något hål ännu."_s,
        u"Du har inte registrerat någon analys ännu."_s,
    };
    return texts[int(file)];
}

QString firstMessage(store::DataFile missing)
{
    if (missing == store::DataFile::Courses)
        return u"Du saknar en fil som heter VEMTORBF. Jag kommer nu att skapa filerna VEMTORBF, "
               u"VERUNDAR, VERUNDAH och VERUNDAK och lägga dem i samma bibliotek som din .EXE "
               u"fil ligger i."_s;
    return u"Du saknar en fil som heter %1. Jag kommer nu att skapa filerna VERUNDAR, VERUNDAH "
           u"och VERUNDAK och lägga dem i samma bibliotek som din .EXE fil ligger i. Jag "
           u"skriver in -1 på första raden och sparar filerna."_s.arg(store::fileName(missing));
}

QString restartMessage(store::DataFile missing)
{
    const QString text = u"Jag har nu skapat filerna eftersom programmet kräver dessa filer. Var "
                         u"vänlig och starta om programmet"_s;
    return text + (missing == store::DataFile::Courses ? u'!' : u'.');
}

// A data file that cannot be read ends the start. `recovered`: the start's recovery changed
// files before (and said so), so only this file is said to be as it was.
void tellUnreadable(const QString &name, bool recovered)
{
    errorMessage(u"Filen %1 finns men går inte att läsa. %2"_s.arg(
        name, recovered ? u"Den har inte ändrats."_s : u"Ingenting har ändrats."_s));
}

// "en mapp", "en länk", ...: what holds a name a save needs.
QString holderText(store::FileSystem::Kind kind)
{
    switch (kind) {
    case store::FileSystem::Kind::Folder:
        return u"en mapp"_s;
    case store::FileSystem::Kind::Link:
        return u"en länk"_s;
    case store::FileSystem::Kind::File:
        return u"en fil"_s;
    case store::FileSystem::Kind::Missing:
    case store::FileSystem::Kind::Other:
        break;
    }
    return u"något som inte är en fil"_s;
}

QString barredText(store::SavesBarred why)
{
    if (why == store::SavesBarred::FolderNotWritable)
        return u"VEMTOR får inte skriva i mappen"_s;
    return u"låsfilen %1 kunde inte skapas där, kanske för att disken är full"_s.arg(
        QString::fromUtf16(store::kFolderLockName));
}

// Why a set was refused before it was written, as the clause after "eftersom".
QString obstacleText(const store::SaveResult &result)
{
    switch (result.obstacle) {
    case store::Obstacle::None:
        break;
    case store::Obstacle::ReadOnly:
        return u"den är skrivskyddad"_s;
    case store::Obstacle::NotAFile:
        return u"det finns %1 med det namnet"_s.arg(holderText(result.inTheWayKind));
    case store::Obstacle::NameTaken:
        return u"VEMTOR behöver namnet %1 när det sparar, och det finns %2 med det namnet. Flytta den eller byt "
               u"namn på den"_s.arg(result.inTheWay, holderText(result.inTheWayKind));
    case store::Obstacle::NameTooLong:
        return result.inTheWay.isEmpty() ? u"namnet är för långt"_s
                                         : u"namnet på filen den länkar till är för långt"_s;
    case store::Obstacle::NameHasLineBreak:
        return u"namnet på filen, eller på filen den länkar till, har en radbrytning"_s;
    case store::Obstacle::LinkLoop:
        return u"den är en länk som aldrig leder fram till en fil: länkarna går runt i en cirkel, eller är fler än "
               u"systemet följer"_s;
    case store::Obstacle::LinkLeadsNowhere:
        return u"den länkar till %1, och mappen som den filen ska ligga i finns inte"_s.arg(result.inTheWay);
    case store::Obstacle::SavesBarred:
        return u"ingenting kan sparas i den här mappen: %1"_s.arg(barredText(store::savesBarred()));
    }
    return QString();
}

QString saveFailureText(const store::SaveResult &result)
{
    if (result.onDisk == store::SetOnDisk::Interrupted)
        return u"Filen %1 kunde inte sparas, och de gamla filerna kunde inte läggas tillbaka. Avsluta VEMTOR "
               u"och starta det igen, så görs sparandet klart eller ångras."_s.arg(result.file);
    if (result.obstacle != store::Obstacle::None)
        return u"Filen %1 kunde inte sparas, eftersom %2. Ingenting har ändrats."_s.arg(result.file,
                                                                                      obstacleText(result));
    return u"Filen %1 kunde inte sparas. Ingenting har ändrats."_s.arg(result.file);
}

// "A", "A och B", "A, B och C".
QString namesText(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(u", "_s) + u" och "_s + names.last();
}

// What the helper files of a save are, for a user who must choose among them.
QString helperKindsText()
{
    return u"En fil som heter vemtor-gammal är en datafil från före sparandet, och en fil som heter vemtor-ny är "
           u"en datafil som skulle sparas."_s;
}

QString cannotTellText()
{
    return u"Det gick inte att se efter om ett sparande avbröts i den här mappen. VEMTOR avslutas."_s;
}

// What a start that ends with a journal it could not act on left as it was: everything, or,
// when it kept an earlier journal under another name (told before), everything else.
QString unchangedText(const store::RecoveryResult &result)
{
    if (result.keptJournals.empty())
        return u"ingenting har ändrats"_s;
    return u"filen %1 och datafilerna har inte ändrats"_s.arg(result.unreadableJournal);
}

// "Filen vemtor-sparar går inte att läsa": what is wrong with a journal the start could not act on.
QString journalFaultText(const store::RecoveryResult &result, const QString &journal)
{
    return u"Filen %1 %2"_s.arg(journal, result.mismatchedJournals.contains(journal)
                                              ? u"stämmer inte med filerna i mappen"_s
                                              : u"går inte att läsa"_s);
}

QString outcomeText(const store::RecoveryResult &result)
{
    const QString names = namesText(result.files);
    switch (result.outcome) {
    case store::Recovery::NothingPending:
        break;
    case store::Recovery::Finished:
        return u"Sparandet av %1 avbröts innan det var klart. Det har nu gjorts klart."_s.arg(names);
    case store::Recovery::Undone:
        return u"Sparandet av %1 avbröts innan det var klart. Det har nu ångrats, och filerna är som före "
               u"sparandet."_s.arg(names);
    case store::Recovery::FilesLost:
        return u"Sparandet av %1 avbröts innan det var klart och kunde inte ångras helt."_s.arg(names);
    case store::Recovery::Failed:
        return u"Sparandet av %1 avbröts innan det var klart och kan varken göras klart eller ångras. VEMTOR "
               u"avslutas."_s.arg(names);
    case store::Recovery::CannotTell:
        return cannotTellText();
    case store::Recovery::JournalUnreadable:
        // The journal is moved out last: while it is there no start removes a helper file.
        return u"%1, och %2 finns kvar, så ett sparande kan ha avbrutits halvvägs. Det kan varken göras klart "
               u"eller ångras, och %3. %4 Byt namn på de filer du vill behålla till datafilernas namn, och flytta de "
               u"andra ur mappen. Flytta %5 ur mappen sist, för så länge den finns kvar tar VEMTOR inte bort någon "
               u"av filerna. VEMTOR avslutas."_s.arg(
                   journalFaultText(result, result.unreadableJournal),
                   (result.helpers.size() == 1 ? u"filen "_s : u"filerna "_s) + namesText(result.helpers),
                   unchangedText(result), helperKindsText(), result.unreadableJournal);
    case store::Recovery::JournalNotKept:
        return u"%1 och kunde inte sparas under ett annat namn. Inget sparande var halvvägs, och %2. Flytta filen "
               u"ur mappen och starta VEMTOR igen."_s.arg(journalFaultText(result, result.unreadableJournal),
                                                          unchangedText(result));
    case store::Recovery::SaveWaits:
        break; // told by the copy that may not save, with its reason
    }
    return QString();
}

// A journal that held no journal, kept under another name.
QString keptText(const store::RecoveryResult &result, const store::KeptFile &kept)
{
    return u"%1. Inget sparande var halvvägs, så ingenting behövde göras klart eller ångras. Filen har sparats "
           u"som %2."_s.arg(journalFaultText(result, kept.name), kept.keptAs);
}

// Helper files kept as a data file was missing, each named with its new name, and, when some
// could not be kept, what the user can do.
QStringList keptCopiesText(const store::RecoveryResult &result)
{
    if (result.keptCopies.empty() && !result.copiesNotKept)
        return {};
    QStringList sentences;
    if (result.keptCopies.size() == 1 && !result.copiesNotKept)
        sentences << u"En datafil saknas, så en fil som ett sparande lämnade kvar kan vara den enda kopian av dess "
                     u"poster."_s;
    else
        sentences << u"En datafil saknas, så filer som ett sparande lämnade kvar kan vara de enda kopiorna av dess "
                     u"poster."_s;
    for (const store::KeptFile &kept : result.keptCopies)
        sentences << u"Filen %1 har sparats som %2."_s.arg(kept.name, kept.keptAs);
    if (!result.unkeptCopies.isEmpty())
        sentences << u"%1 %2 kunde inte sparas under ett annat namn och ligger kvar som förut."_s.arg(
            result.unkeptCopies.size() == 1 ? u"Filen"_s : u"Filerna"_s, namesText(result.unkeptCopies));
    sentences << helperKindsText();
    if (result.copiesNotKept)
        sentences << u"Det gick inte att leta upp alla sådana filer och spara dem under andra namn. Flytta filerna som "
                     u"heter vemtor-gammal eller vemtor-ny ur mappen och starta VEMTOR igen. VEMTOR avslutas."_s;
    return sentences;
}

// A file an interrupted save lost, and where its records are, if anywhere.
QString lostText(const store::LostFile &lost)
{
    if (lost.keptAs.isEmpty())
        return u"Filen %1 finns inte längre, och dess poster finns inte kvar."_s.arg(lost.file);
    return u"Filen %1 finns inte längre. Dess poster, med det som skulle sparas, finns i filen %2."_s.arg(
        lost.file, lost.keptAs);
}

// What the start-up check did with the journals it found, with an interrupted save, each file
// it lost, each file it put back and the helper files it kept.
QString recoveryText(const store::RecoveryResult &result)
{
    QStringList sentences;
    for (const store::KeptFile &kept : result.keptJournals)
        sentences << keptText(result, kept);
    if (const QString outcome = outcomeText(result); !outcome.isEmpty())
        sentences << outcome;
    for (const store::LostFile &lost : result.lost)
        sentences << lostText(lost);
    for (const QString &name : result.restored)
        sentences << u"Filen %1 saknades och har lagts tillbaka från sin gamla kopia."_s.arg(name);
    sentences << keptCopiesText(result);
    if (result.anotherSaveWaits)
        sentences << u"Ett sparande till avbröts i den här mappen. Starta VEMTOR igen, så görs det klart eller "
                     u"ångras. VEMTOR avslutas."_s;
    return sentences.join(u' ');
}

// The error message of a file that was missing or damaged when it was read.
QString unreadFileText(const store::FileStatus &status)
{
    if (status.status == store::LoadStatus::Missing)
        return u"Filen %1 saknas och kunde inte läsas."_s.arg(status.name());
    return u"Filen %1 är skadad och kunde inte läsas helt."_s.arg(status.name());
}

} // namespace

void tell(const store::FileStatus &status)
{
    switch (status.status) {
    case store::LoadStatus::Ok:
        break;
    case store::LoadStatus::Empty:
        message(emptyFileText(status.file), u"INFORMATION"_s, kStyleExclamation);
        break;
    case store::LoadStatus::Missing:
    case store::LoadStatus::Damaged:
        errorMessage(unreadFileText(status));
        break;
    }
}

void tellNotSaved(const store::FileStatus &unread, const QString &notSaved)
{
    errorMessage(unreadFileText(unread) + u' ' + notSaved);
}

store::LoadResult loadAndTell(store::Tables &tables, const store::LoadPlan &plan)
{
    store::LoadResult result = store::load(tables, plan);
    for (const store::FileStatus &status : result.toTell)
        tell(status);
    return result;
}

bool guardAllows(store::GuardFiles files)
{
    const std::optional<store::FileStatus> refusal = store::guard(files);
    if (refusal)
        tell(*refusal);
    return !refusal;
}

bool reportSave(const store::SaveResult &result)
{
    if (!result.saved())
        errorMessage(saveFailureText(result));
    return result.saved();
}

bool saveChange(const store::FileChange &change)
{
    switch (change.refusal) {
    case store::Refusal::None:
        return reportSave(store::saveSet(change.files));
    case store::Refusal::RoundFilesDiffer:
        errorMessage(
            u"Filerna VERUNDAR, VERUNDAH och VERUNDAK har olika antal rundor. Ingenting har sparats."_s);
        return false;
    case store::Refusal::RoundLimit:
        errorMessage(
            u"Du kan inte registrera fler än %1 rundor. Rundan sparades inte."_s.arg(store::kMaxRounds));
        return false;
    }
    return false;
}

void tellCourseLimit()
{
    errorMessage(u"Du kan inte registrera fler än %1 banor."_s.arg(store::kMaxCourses));
}

namespace {

// A copy that may not save says so once and shows the files, unless a save waits here: the
// files may then be part old and part new, and only a copy that may save can finish or undo
// it. A journal that is no journal is judged as the copy that holds the lock judges it, and
// told the same way when the start must end. False when the program must end.
bool tellSavesBarred()
{
    const QString why = barredText(store::savesBarred());
    const store::RecoveryResult found = store::findInterruptedSave();
    if (found.outcome == store::Recovery::SaveWaits) {
        message(u"Ett sparande i den här mappen avbröts innan det var klart. Det kan göras klart eller ångras bara "
                u"när VEMTOR får spara här, men ingenting kan sparas i den här mappen: %1. VEMTOR avslutas."_s.arg(
                    why),
                u"INFORMATION"_s, kStyleExclamation);
        return false;
    }
    if (found.outcome != store::Recovery::NothingPending) {
        errorMessage(recoveryText(found));
        return false;
    }
    message(u"Ingenting kan sparas i den här mappen: %1. Filerna kan visas, men inte ändras."_s.arg(why),
            u"INFORMATION"_s, kStyleExclamation);
    return true;
}

} // namespace

bool holdDataFolder(store::FolderLock &lock)
{
    switch (lock.take()) {
    case store::FolderLock::Taken::Held:
        return true;
    case store::FolderLock::Taken::HeldByAnotherCopy:
        message(u"VEMTOR är redan igång med filerna i den här mappen."_s, u"INFORMATION"_s, kStyleExclamation);
        return false;
    case store::FolderLock::Taken::Unusable:
        errorMessage(u"Filen %1 i den här mappen kan inte användas som lås. Ta bort den och starta VEMTOR igen."_s.arg(
            QString::fromUtf16(store::kFolderLockName)));
        return false;
    case store::FolderLock::Taken::FolderNotWritable:
        store::barSaves(store::SavesBarred::FolderNotWritable);
        break;
    case store::FolderLock::Taken::NotMade:
        store::barSaves(store::SavesBarred::LockNotMade);
        break;
    }
    return tellSavesBarred();
}

namespace {

// What the start-up recovery leaves the rest of the start: the end, or files as they were, or
// files it changed and told of.
enum class Recovered { End, NothingChanged, Changed };

// A save that a process left unfinished is finished or undone before anything else; End when
// it could be neither, and the program must end.
Recovered recoverSave()
{
    const store::RecoveryResult recovery = store::recoverInterruptedSave();
    if (recovery.copiesNotKept || recovery.anotherSaveWaits) {
        errorMessage(recoveryText(recovery));
        return Recovered::End;
    }
    switch (recovery.outcome) {
    case store::Recovery::NothingPending:
        // Files put back or kept under other names are told; a start with nothing to tell is quiet.
        if (const QString told = recoveryText(recovery); !told.isEmpty()) {
            message(told, u"Information"_s, kStyleOkOnly);
            return Recovered::Changed;
        }
        return Recovered::NothingChanged;
    case store::Recovery::Finished:
        message(recoveryText(recovery), u"Information"_s, kStyleOkOnly);
        return Recovered::Changed;
    case store::Recovery::Undone:
    case store::Recovery::FilesLost:
        errorMessage(recoveryText(recovery));
        return Recovered::Changed;
    case store::Recovery::Failed:
    case store::Recovery::CannotTell:
    case store::Recovery::JournalUnreadable:
    case store::Recovery::JournalNotKept:
    case store::Recovery::SaveWaits:
        errorMessage(recoveryText(recovery));
        return Recovered::End;
    }
    return Recovered::End;
}

} // namespace

bool startupCheck()
{
    // A copy that may not save changes nothing here: a save that waited ended its start.
    const Recovered recovered =
        store::savesBarred() == store::SavesBarred::No ? recoverSave() : Recovered::NothingChanged;
    if (recovered == Recovered::End)
        return false;
    const store::StartupFinding finding = store::inspectDataFiles();
    switch (finding.kind) {
    case store::StartupFinding::Kind::Ready:
        return true;
    case store::StartupFinding::Kind::Unreadable:
        tellUnreadable(finding.unreadable, recovered == Recovered::Changed);
        return false;
    case store::StartupFinding::Kind::Missing:
        break;
    }
    message(firstMessage(finding.missing), u"INFORMATION     (fil saknas)"_s, kStyleExclamation);
    const store::Creation creation = store::createMissingSet(finding);
    if (creation.saved.onDisk == store::SetOnDisk::Old) {
        const QString why = creation.saved.obstacle == store::Obstacle::None
                                ? QString()
                                : u", eftersom "_s + obstacleText(creation.saved);
        errorMessage(u"Filen %1 kunde inte skapas%2."_s.arg(creation.saved.file, why));
        return false;
    }
    if (!reportSave(creation.saved))
        return false;
    for (const store::Backup &backup : creation.backups)
        message(u"Den gamla filen %1 har sparats som %2."_s.arg(backup.original, backup.copy),
                u"Information"_s, kStyleOkOnly);
    message(restartMessage(finding.missing), u"Information"_s, kStyleOkOnly);
    return false; // the program is started again after it
}

} // namespace platform
