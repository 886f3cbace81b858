<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DBNetworkConditionData</name>
    <message>
        <location filename="../src/model/DBNetworkConditionData.cpp" line="+34"/>
        <source>not connected to a Wi-Fi network</source>
        <translation>mit keinem WLAN verbunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>connected to %1, not to a network named</source>
        <translation>mit %1 verbunden, nicht mit einem der genannten Netze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the computer is offline</source>
        <translation>der Rechner ist offline</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no network service tells whether the computer is online</source>
        <translation>kein Netzwerkdienst sagt, ob der Rechner online ist</translation>
    </message>
</context>
<context>
    <name>DBPowerConditionData</name>
    <message>
        <location filename="../src/model/DBPowerConditionData.cpp" line="+29"/>
        <source>the computer runs on its battery</source>
        <translation>der Rechner läuft auf Akku</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the computer runs on mains power</source>
        <translation>der Rechner läuft am Netzstrom</translation>
    </message>
</context>
<context>
    <name>DBSessionConditionData</name>
    <message>
        <location filename="../src/model/DBSessionConditionData.cpp" line="+32"/>
        <source>nothing tells the kind of this session</source>
        <translation>nichts sagt, welche Art von Sitzung dies ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this session is %1</source>
        <translation>diese Sitzung ist %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the session names no desktop</source>
        <translation>die Sitzung nennt keine Arbeitsumgebung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the desktop is %1</source>
        <translation>die Arbeitsumgebung ist %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../src/cli/TQCommandLine.cpp" line="+61"/>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
</context>
<context>
    <name>TQAddCommand</name>
    <message>
        <location filename="../src/cli/TQAddCommand.cpp" line="+25"/>
        <source>Adds applications, documents or scripts at the end of the list.</source>
        <translation>Fügt Programme, Dokumente oder Skripte am Ende der Liste hinzu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Starts the new items hidden.</source>
        <translation>Startet die neuen Objekte versteckt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds the new items disabled.</source>
        <translation>Fügt die neuen Objekte deaktiviert hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts the new items only when this condition allows it; repeat for several.</source>
        <translation>Startet die neuen Objekte nur, wenn diese Bedingung es erlaubt; für mehrere wiederholen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name at least one path to add.</source>
        <translation>Nennen Sie mindestens einen Pfad zum Hinzufügen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is named twice.</source>
        <translation>%1 ist doppelt genannt.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 is already in the list.</source>
        <translation>%1 ist bereits in der Liste.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A new item is not in the list.</source>
        <translation>Ein neues Objekt ist nicht in der Liste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>added: %1</source>
        <translation>hinzugefügt: %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Nothing was added.</source>
        <translation>Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <location filename="../src/cli/TQAddCommand.h" line="+19"/>
        <source>PATH...</source>
        <translation>PFAD...</translation>
    </message>
</context>
<context>
    <name>TQAlertErrorPresenter</name>
    <message>
        <location filename="../src/ui/framework/TQAlertErrorPresenter.cpp" line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TQAppDelegate</name>
    <message>
        <location filename="../src/app/TQAppDelegate.cpp" line="+520"/>
        <source>Sigh... Understood</source>
        <translation>Schade … Verstanden</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Unable to load the application data. Application will quit.</source>
        <translation>Die Programmdaten können nicht geladen werden. Das Programm wird beendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The data is either corrupt or was created by a newer version of Dawnly.

Error: %1</source>
        <translation>Die Daten sind entweder beschädigt oder wurden von einer neueren Version von Dawnly erstellt.

Fehler: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to create application support folder. Application will quit.</source>
        <translation>Der Datenordner des Programms kann nicht angelegt werden. Das Programm wird beendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk may be full or you don&apos;t have permissions to create a folder at path %1.

Error: %2</source>
        <translation>Möglicherweise ist der Datenträger voll, oder Sie haben keine Berechtigung, unter %1 einen Ordner anzulegen.

Fehler: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not find a model to generate data from. Application will quit.</source>
        <translation>Es wurde kein Datenmodell gefunden. Das Programm wird beendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The application or one of its files may be corrupt.</source>
        <translation>Das Programm oder eine seiner Dateien ist möglicherweise beschädigt.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Dawnly %1</source>
        <translation>Dawnly %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens your login items one after another, each when its conditions allow.</source>
        <translation>Öffnet Ihre Anmeldeobjekte nacheinander, jedes, wenn seine Bedingungen es erlauben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TQApplicationArguments</name>
    <message>
        <location filename="../src/cli/TQApplicationArguments.cpp" line="+60"/>
        <source>option %1 takes its value as the next argument</source>
        <translation>Option %1 erwartet ihren Wert als nächstes Argument</translation>
    </message>
</context>
<context>
    <name>TQApplicationItemsHandler</name>
    <message>
        <location filename="../src/engine/TQApplicationItemsHandler.cpp" line="+185"/>
        <source>Failed removing Dawnly from Autostart.</source>
        <translation>Dawnly konnte nicht aus dem Autostart entfernt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list is being read; try again when it is done.</source>
        <translation>Die Liste wird gerade gelesen; versuchen Sie es danach erneut.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Failed importing login items from Autostart.</source>
        <translation>Anmeldeobjekte konnten nicht aus dem Autostart importiert werden.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>There is no autostart list to change.</source>
        <translation>Es gibt keine Autostart-Liste, die geändert werden könnte.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Failed adding items to Autostart.</source>
        <translation>Objekte konnten nicht zum Autostart hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Failed removing items from Autostart.</source>
        <translation>Objekte konnten nicht aus dem Autostart entfernt werden.</translation>
    </message>
</context>
<context>
    <name>TQApplicationService</name>
    <message>
        <location filename="../src/app/TQApplicationService.cpp" line="+31"/>
        <source>Dawnly has no action &quot;%1&quot;.</source>
        <translation>Dawnly hat keine Aktion „%1“.</translation>
    </message>
</context>
<context>
    <name>TQCheckCommand</name>
    <message>
        <location filename="../src/cli/TQCheckCommand.cpp" line="+30"/>
        <source>X11 (XKB)</source>
        <translation>X11 (XKB)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XKB over XWayland</source>
        <translation>XKB über XWayland</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GNOME Shell, through Dawnly&apos;s extension</source>
        <translation>GNOME Shell, über die Erweiterung von Dawnly</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dawnly&apos;s window, as it last had the keyboard focus</source>
        <translation>das Fenster von Dawnly, wie es zuletzt den Tastaturfokus hatte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>waits %n s</source>
        <translation>
            <numerusform>wartet %n s</numerusform>
            <numerusform>wartet %n s</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the tray</source>
        <translation>die Statusleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the network</source>
        <translation>das Netzwerk</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>waits for %1 (at most %n s; there now: %2)</source>
        <translation>
            <numerusform>wartet auf %1 (höchstens %n s; jetzt da: %2)</numerusform>
            <numerusform>wartet auf %1 (höchstens %n s; jetzt da: %2)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>would not wait for %1: nothing in this session tells</source>
        <translation>würde nicht auf %1 warten: nichts in dieser Sitzung gibt Auskunft</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>waits for %1 (at most %n s; not there now, watching %2)</source>
        <translation>
            <numerusform>wartet auf %1 (höchstens %n s; jetzt nicht da, beobachtet %2)</numerusform>
            <numerusform>wartet auf %1 (höchstens %n s; jetzt nicht da, beobachtet %2)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Shows what a login run would open now, or at another moment, what it would wait for, and why it would not open an item; opens nothing. Modifier keys, power, network and session are read now.</source>
        <translation>Zeigt, was ein Anmeldedurchlauf jetzt oder zu einem anderen Zeitpunkt öffnen würde, worauf er warten würde und warum er ein Objekt nicht öffnen würde; öffnet nichts. Sondertasten, Stromversorgung, Netzwerk und Sitzung werden jetzt gelesen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The local moment to check, as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>Der zu prüfende Zeitpunkt in Ortszeit, als „YYYY-MM-DD HH:MM“.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>moment</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is not a moment; write it as &quot;YYYY-MM-DD HH:MM&quot;, e.g. &quot;2026-12-15 08:30&quot;.</source>
        <translation>„%1“ ist kein Zeitpunkt; schreiben Sie ihn als „YYYY-MM-DD HH:MM“, z. B. „2026-12-15 08:30“.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Could not read the items from the store.</source>
        <translation>Die Objekte konnten nicht aus dem Datenspeicher gelesen werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1:</source>
        <translation>Um %1:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The debugging options prevent the login run; it would open nothing.</source>
        <translation>Die Debugging-Optionen verhindern den Anmeldedurchlauf; er würde nichts öffnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No items.</source>
        <translation>Keine Objekte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modifier keys: read from %1.</source>
        <translation>Sondertasten: gelesen über %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modifier keys: could not be read in this session (%1 sees them only while an XWayland window has the focus); key conditions read them as not held.</source>
        <translation>Sondertasten: in dieser Sitzung nicht lesbar (%1 sieht sie nur, solange ein XWayland-Fenster den Fokus hat); Tastenbedingungen lesen sie als nicht gedrückt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modifier keys: could not be read in this session (source: %1); key conditions read them as not held.</source>
        <translation>Sondertasten: in dieser Sitzung nicht lesbar (Quelle: %1); Tastenbedingungen lesen sie als nicht gedrückt.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>skip: %1</source>
        <translation>überspringen: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open hidden</source>
        <translation>versteckt öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (would fail: the working folder is missing)</source>
        <translation>%1 (würde scheitern: der Arbeitsordner fehlt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (the key could not be read)</source>
        <translation>%1 (die Taste war nicht lesbar)</translation>
    </message>
</context>
<context>
    <name>TQCommand</name>
    <message>
        <location filename="../src/cli/TQCommand.cpp" line="+29"/>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>option %1 takes no value</source>
        <translation>Option %1 nimmt keinen Wert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>See &quot;dawnly --help&quot;.</source>
        <translation>Siehe „dawnly --help“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See &quot;dawnly %1 --help&quot;.</source>
        <translation>Siehe „dawnly %1 --help“.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Options %1 cannot be combined.</source>
        <translation>Die Optionen %1 können nicht kombiniert werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not read the items from the store.</source>
        <translation>Die Objekte konnten nicht aus dem Datenspeicher gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TQCommandLine</name>
    <message>
        <location filename="../src/cli/TQCommandLine.cpp" line="+2"/>
        <source>Usage: dawnly %1 [OPTIONS]</source>
        <translation>Aufruf: dawnly %1 [OPTIONEN]</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Usage: dawnly [COMMAND [OPTIONS]]

Without a command Dawnly starts as the application. Commands:
</source>
        <translation>Aufruf: dawnly [BEFEHL [OPTIONEN]]

Ohne Befehl startet Dawnly als Programm mit Fenstern. Befehle:
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Describes a command</source>
        <translation>Beschreibt einen Befehl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
Option of the application:
  %1  starts it as at login: opens the items, then may quit by itself
</source>
        <translation>
Option des Programms:
  %1  startet wie bei der Anmeldung: öffnet die Objekte, kann sich danach selbst beenden
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
&quot;dawnly COMMAND --help&quot; describes a command. Exit status: 0 done, 1 failed, 2 wrong usage.
</source>
        <translation>
„dawnly BEFEHL --help“ beschreibt einen Befehl. Rückgabewert: 0 erledigt, 1 fehlgeschlagen, 2 falscher Aufruf.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Usage: dawnly help [COMMAND]

Describes the command as &quot;dawnly COMMAND --help&quot; does; without one, lists the commands.
</source>
        <translation>Aufruf: dawnly help [BEFEHL]

Beschreibt den Befehl wie „dawnly BEFEHL --help“; ohne Befehl zeigt es die Liste der Befehle.
</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Not reading the settings file %1: %2; using the factory settings.</source>
        <translation>Die Einstellungsdatei %1 wird nicht gelesen: %2; es gelten die Werkseinstellungen.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writes JSON for programs instead of text.</source>
        <translation>Schreibt JSON für Programme statt Text.</translation>
    </message>
</context>
<context>
    <name>TQCommandLineService</name>
    <message>
        <location filename="../src/app/TQCommandLineService.cpp" line="+34"/>
        <source>Dawnly carries out only the changes the command line hands to it, not &quot;dawnly %1&quot;.</source>
        <translation>Dawnly führt nur die Änderungen aus, die ihm die Befehlszeile übergibt, nicht „dawnly %1“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dawnly is still starting.</source>
        <translation>Dawnly startet noch.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>dawnly %1: Dawnly is not running any more.
</source>
        <translation>dawnly %1: Dawnly läuft nicht mehr.
</translation>
    </message>
</context>
<context>
    <name>TQCommandSession</name>
    <message>
        <location filename="../src/cli/TQCommandSession.cpp" line="+131"/>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was changed; try again in a moment.</source>
        <translation>Es wurde nichts geändert; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dawnly is still starting; nothing was changed, try again in a moment.</source>
        <translation>Dawnly startet noch; es wurde nichts geändert, versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That process is the running Dawnly, which holds your items as long as it runs, and this command cannot reach it: they share no session bus. Nothing was changed; run the command in Dawnly&apos;s desktop session, or quit Dawnly first.</source>
        <translation>Dieser Prozess ist das laufende Dawnly, das Ihre Objekte hält, solange es läuft, und dieser Befehl erreicht es nicht: Sie teilen keinen Sitzungsbus. Es wurde nichts geändert; führen Sie den Befehl in der Desktop-Sitzung von Dawnly aus, oder beenden Sie Dawnly zuerst.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+12"/>
        <source>Could not open the store.</source>
        <translation>Der Datenspeicher konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>TQConditionArguments</name>
    <message>
        <location filename="../src/cli/TQConditionArguments.cpp" line="+19"/>
        <source>A rule: the days (mon … sun, mon-fri, sat-sun or every-day) and the window, e.g. &quot;--schedule mon-fri 09:00 17:00&quot;; repeat for several rules, any of which allows.</source>
        <translation>Eine Regel: die Tage (mon … sun, mon-fri, sat-sun oder every-day) und das Zeitfenster, z. B. „--schedule mon-fri 09:00 17:00“; für mehrere Regeln wiederholen, von denen jede einzelne erlaubt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>days from to</source>
        <translation>Tage von bis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A key condition on a modifier key: ctrl, alt, shift or super.</source>
        <translation>Eine Tastenbedingung auf eine Sondertaste: ctrl, alt, shift oder super.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key must be held (the default).</source>
        <translation>Die Taste muss gedrückt sein (Standard).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key must not be held.</source>
        <translation>Die Taste darf nicht gedrückt sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A power condition: on mains power or on battery.</source>
        <translation>Eine Bedingung auf die Stromversorgung: am Netzstrom oder auf Akku.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network condition: online, or connected to the Wi-Fi network of this name; repeat for several networks, any of which allows.</source>
        <translation>Eine Netzwerkbedingung: online oder mit dem WLAN dieses Namens verbunden; für mehrere Netze wiederholen, von denen jedes einzelne erlaubt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>online|name</source>
        <translation>online|Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A session condition: an x11 or a wayland session.</source>
        <translation>Eine Sitzungsbedingung: eine X11- oder eine Wayland-Sitzung.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With --session, or alone: the desktop XDG_CURRENT_DESKTOP must name, e.g. KDE.</source>
        <translation>Mit --session oder allein: die Arbeitsumgebung, die XDG_CURRENT_DESKTOP nennen muss, z. B. KDE.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Give one kind of rule: --schedule, --key, --power, --network or --session.</source>
        <translation>Geben Sie eine Art von Regel an: --schedule, --key, --power, --network oder --session.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give one --power: mains or battery.</source>
        <translation>Geben Sie ein --power an: mains oder battery.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--network online stands alone; the names of Wi-Fi networks go without it.</source>
        <translation>--network online steht allein; die Namen von WLANs stehen ohne es.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A Wi-Fi network&apos;s name cannot be empty or span lines.</source>
        <translation>Der Name eines WLANs darf weder leer sein noch über mehrere Zeilen gehen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give one --session: x11 or wayland.</source>
        <translation>Geben Sie ein --session an: x11 oder wayland.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Give one --desktop name, e.g. KDE or GNOME.</source>
        <translation>Geben Sie einen --desktop-Namen an, z. B. KDE oder GNOME.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Give either --schedule rules or one --key.</source>
        <translation>Geben Sie entweder --schedule-Regeln oder ein --key an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A key condition has one key.</source>
        <translation>Eine Tastenbedingung hat genau eine Taste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a modifier key; use ctrl, alt, shift or super.</source>
        <translation>„%1“ ist keine Sondertaste; verwenden Sie ctrl, alt, shift oder super.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>&quot;%1&quot; is not a day; use mon, tue, wed, thu, fri, sat, sun, or mon-fri, sat-sun or every-day for several.</source>
        <translation>„%1“ ist kein Tag; verwenden Sie mon, tue, wed, thu, fri, sat, sun, oder mon-fri, sat-sun oder every-day für mehrere.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is not a time; write it as HH:MM, e.g. 09:00.</source>
        <translation>„%1“ ist keine Uhrzeit; schreiben Sie sie als HH:MM, z. B. 09:00.</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Options --held, --not-held cannot be combined.</source>
        <translation>Die Optionen --held, --not-held können nicht kombiniert werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--held and --not-held go with --key.</source>
        <translation>--held und --not-held gehören zu --key.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>--schedule takes three values, the days, the start and the end: &quot;--schedule mon-fri 09:00 17:00&quot;.</source>
        <translation>--schedule nimmt drei Werte, die Tage, den Beginn und das Ende: „--schedule mon-fri 09:00 17:00“.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The rule from %1 to %2 ends before it starts; split a night into two rules, e.g. &quot;22:00 23:59&quot; and &quot;00:00 06:00&quot;.</source>
        <translation>Die Regel von %1 bis %2 endet, bevor sie beginnt; teilen Sie eine Nacht in zwei Regeln, z. B. „22:00 23:59“ und „00:00 06:00“.</translation>
    </message>
</context>
<context>
    <name>TQConditionFunctions</name>
    <message>
        <location filename="../src/engine/TQConditionFunctions.cpp" line="+77"/>
        <source>A condition needs a name.</source>
        <translation>Eine Bedingung braucht einen Namen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A condition named &quot;%1&quot; already exists.</source>
        <translation>Eine Bedingung namens „%1“ gibt es bereits.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+277"/>
        <source>A schedule needs at least one rule.</source>
        <translation>Ein Zeitplan braucht mindestens eine Regel.</translation>
    </message>
    <message>
        <location line="-272"/>
        <source>%1 is no day of a schedule rule.</source>
        <translation>%1 ist kein Tag einer Zeitplanregel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A schedule rule needs a time to start and a time to end.</source>
        <translation>Eine Zeitplanregel braucht eine Anfangs- und eine Endzeit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rule from %1 to %2 ends before it starts; split it at midnight into two rules.</source>
        <translation>Die Regel von %1 bis %2 endet, bevor sie beginnt; teilen Sie sie um Mitternacht in zwei Regeln.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 is no modifier key.</source>
        <translation>%1 ist keine Sondertaste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every modifier key already has its key condition; there can be no more than four.</source>
        <translation>Jede Sondertaste hat bereits ihre Tastenbedingung; mehr als vier kann es nicht geben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 key is already the key of condition &quot;%2&quot;; each key serves one condition.</source>
        <translation>Die Taste %1 gehört bereits zur Bedingung „%2“; jede Taste dient einer Bedingung.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>A condition on power, network or session needs one of those rules.</source>
        <translation>Eine Bedingung auf Stromversorgung, Netzwerk oder Sitzung braucht eine dieser Regeln.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name at least one Wi-Fi network.</source>
        <translation>Nennen Sie mindestens ein WLAN.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Wi-Fi network&apos;s name cannot be empty or span lines.</source>
        <translation>Der Name eines WLANs darf weder leer sein noch über mehrere Zeilen gehen.</translation>
    </message>
</context>
<context>
    <name>TQConditionsCommand</name>
    <message>
        <location filename="../src/cli/TQConditionsCommand.cpp" line="+45"/>
        <source>Shows every startup condition with its rules. &quot;add NAME&quot; makes a condition, &quot;rename NAME NEW&quot; renames one, &quot;delete NAME...&quot; deletes conditions no item uses (--force: used ones too), &quot;set NAME&quot; replaces a condition&apos;s rules.</source>
        <translation>Zeigt jede Startbedingung mit ihren Regeln. „add NAME“ legt eine Bedingung an, „rename NAME NEU“ benennt eine um, „delete NAME...“ löscht Bedingungen, die kein Objekt verwendet (--force: auch verwendete), „set NAME“ ersetzt die Regeln einer Bedingung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deletes conditions that items use, taking them from those items.</source>
        <translation>Löscht auch Bedingungen, die Objekte verwenden, und nimmt sie diesen Objekten weg.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>These options go with add, set or delete.</source>
        <translation>Diese Optionen gehören zu add, set oder delete.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown action &quot;%1&quot;; use add, rename, delete or set.</source>
        <translation>Unbekannte Aktion „%1“; verwenden Sie add, rename, delete oder set.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--force goes with delete.</source>
        <translation>--force gehört zu delete.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes one condition name.</source>
        <translation>%1 nimmt einen Bedingungsnamen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rules go with add or set.</source>
        <translation>Regeln gehören zu add oder set.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rename takes the condition&apos;s name and its new name.</source>
        <translation>rename nimmt den Namen der Bedingung und ihren neuen Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name at least one condition to delete.</source>
        <translation>Nennen Sie mindestens eine zu löschende Bedingung.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Could not read the conditions from the store.</source>
        <translation>Die Bedingungen konnten nicht aus dem Datenspeicher gelesen werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No conditions.</source>
        <translation>Keine Bedingungen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no rules: always allows</source>
        <translation>keine Regeln: erlaubt immer</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The condition was not added.</source>
        <translation>Die Bedingung wurde nicht angelegt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>added: %1</source>
        <translation>hinzugefügt: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>renamed: %1</source>
        <translation>umbenannt: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The condition was not changed.</source>
        <translation>Die Bedingung wurde nicht geändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>changed: %1</source>
        <translation>geändert: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Condition &quot;%1&quot; is used by %2; --force deletes it all the same.</source>
        <translation>Die Bedingung „%1“ wird von %2 verwendet; --force löscht sie trotzdem.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The conditions were not deleted.</source>
        <translation>Die Bedingungen wurden nicht gelöscht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deleted: %1</source>
        <translation>gelöscht: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/TQConditionsCommand.h" line="+17"/>
        <source>NAME...</source>
        <translation>NAME...</translation>
    </message>
</context>
<context>
    <name>TQConditionsTableModel</name>
    <message>
        <location filename="../src/ui/inspector/TQConditionsTableModel.cpp" line="+164"/>
        <source>Select items in the main window to give them &quot;%1&quot;.</source>
        <translation>Wählen Sie im Hauptfenster Objekte aus, um ihnen „%1“ zu geben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All selected items have &quot;%1&quot;.</source>
        <translation>Alle ausgewählten Objekte haben „%1“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some selected items have &quot;%1&quot;.</source>
        <translation>Einige ausgewählte Objekte haben „%1“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No selected item has &quot;%1&quot;.</source>
        <translation>Kein ausgewähltes Objekt hat „%1“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Key condition</source>
        <translation>Tastenbedingung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Whether the selected items have the condition</source>
        <translation>Ob die ausgewählten Objekte die Bedingung haben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
</context>
<context>
    <name>TQControllerFunctions</name>
    <message>
        <location filename="../src/engine/TQControllerFunctions.cpp" line="+365"/>
        <source>%1 takes no arguments.</source>
        <translation>%1 nimmt keine Argumente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A document is opened by its application, which Dawnly does not give arguments.</source>
        <translation>Ein Dokument öffnet seine Anwendung, der Dawnly keine Argumente mitgibt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>An argument cannot hold a NUL character.</source>
        <translation>Ein Argument kann kein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&quot;%1&quot; is no variable setting.</source>
        <translation>„%1“ setzt keine Variable.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A variable is set as NAME=value; a name has letters, digits and &quot;_&quot; and does not start with a digit.</source>
        <translation>Eine Variable wird als NAME=Wert gesetzt; ein Name besteht aus Buchstaben, Ziffern und „_“ und beginnt nicht mit einer Ziffer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is no variable name.</source>
        <translation>„%1“ ist kein Variablenname.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The working folder &quot;%1&quot; is not a full path.</source>
        <translation>Der Arbeitsordner „%1“ ist kein vollständiger Pfad.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 takes no working folder.</source>
        <translation>%1 nimmt keinen Arbeitsordner.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A document is opened by its application, which starts where it always starts.</source>
        <translation>Ein Dokument öffnet seine Anwendung, und die startet dort, wo sie immer startet.</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Failed removing items from Autostart.</source>
        <translation>Objekte konnten nicht aus dem Autostart entfernt werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed adding items to Autostart.</source>
        <translation>Objekte konnten nicht zum Autostart hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no autostart list to change.</source>
        <translation>Es gibt keine Autostart-Liste, die geändert werden könnte.</translation>
    </message>
</context>
<context>
    <name>TQDatabaseProvider</name>
    <message>
        <location filename="../src/model/TQDatabaseProvider.cpp" line="+302"/>
        <source>Failed creating new database object!</source>
        <translation>Ein neues Datenbankobjekt konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t create an instance of %1 entity.</source>
        <translation>Ein Objekt der Entität %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Failed reading database objects!</source>
        <translation>Datenbankobjekte konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entity %1 doesn&apos;t exist in database model.</source>
        <translation>Die Entität %1 gibt es im Datenmodell nicht.</translation>
    </message>
</context>
<context>
    <name>TQDefaultLoginItemExecutionHandler</name>
    <message>
        <location filename="../src/model/TQDefaultLoginItemExecutionHandler.cpp" line="+46"/>
        <source>Failed opening %1!</source>
        <translation>%1 konnte nicht geöffnet werden!</translation>
    </message>
</context>
<context>
    <name>TQDialogs</name>
    <message>
        <location filename="../src/ui/framework/TQDialogs.cpp" line="+54"/>
        <source>Move %1 to ignored items?</source>
        <translation>%1 zu den ignorierten Objekten verschieben?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, Dawnly will ignore %1. It will not be started and you will not be informed if it is added to Autostart again. All settings and conditions are preserved.

You can move items, including their settings and conditions, back from the ignored list at any time from Dawnly&apos;s preferences.</source>
        <translation>Wenn Sie bestätigen, ignoriert Dawnly %1. Es wird nicht gestartet, und Sie werden nicht benachrichtigt, wenn es erneut zum Autostart hinzugefügt wird. Alle Einstellungen und Bedingungen bleiben erhalten.

Sie können Objekte samt ihren Einstellungen und Bedingungen jederzeit in den Einstellungen von Dawnly aus der Liste der ignorierten Objekte zurückholen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move %n items to ignored items?</source>
        <translation>%n Objekte zu den ignorierten Objekten verschieben?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, Dawnly will ignore the selected items. They will not be started and you will not be informed if they are added to Autostart again. All settings and conditions are preserved.

You can move items, including their settings and conditions, back from the ignored list at any time from Dawnly&apos;s preferences.</source>
        <translation>Wenn Sie bestätigen, ignoriert Dawnly die ausgewählten Objekte. Sie werden nicht gestartet, und Sie werden nicht benachrichtigt, wenn sie erneut zum Autostart hinzugefügt werden. Alle Einstellungen und Bedingungen bleiben erhalten.

Sie können Objekte samt ihren Einstellungen und Bedingungen jederzeit in den Einstellungen von Dawnly aus der Liste der ignorierten Objekte zurückholen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Move %1 to Autostart?</source>
        <translation>%1 in den Autostart verschieben?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, Dawnly will ignore %1. It will be started by the session when you log in instead, therefore you will not be able to use the advanced startup handling offered by Dawnly.

You can import ignored items to Dawnly at any time from the Autostart Items panel.</source>
        <translation>Wenn Sie bestätigen, ignoriert Dawnly %1. Es wird stattdessen von der Sitzung gestartet, wenn Sie sich anmelden; die erweiterte Startsteuerung von Dawnly steht dafür dann nicht zur Verfügung.

Sie können ignorierte Objekte jederzeit im Fenster „Autostart-Einträge“ in Dawnly importieren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move %n items to Autostart?</source>
        <translation>%n Objekte in den Autostart verschieben?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, Dawnly will ignore the selected items. They will be started by the session when you log in instead, therefore you will not be able to use the advanced startup handling offered by Dawnly.

You can import ignored items to Dawnly at any time from the Autostart Items panel.</source>
        <translation>Wenn Sie bestätigen, ignoriert Dawnly die ausgewählten Objekte. Sie werden stattdessen von der Sitzung gestartet, wenn Sie sich anmelden; die erweiterte Startsteuerung von Dawnly steht dafür dann nicht zur Verfügung.

Sie können ignorierte Objekte jederzeit im Fenster „Autostart-Einträge“ in Dawnly importieren.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>Delete %1 from Dawnly?</source>
        <translation>%1 aus Dawnly löschen?</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>If confirmed, %1 will not be automatically started when you log in again. If it appears in the autostart list, it will be ignored by Dawnly.

You can add items back to Dawnly at any time from the Items view.</source>
        <translation>Wenn Sie bestätigen, wird %1 bei Ihrer nächsten Anmeldung nicht mehr automatisch gestartet. Erscheint es in der Autostart-Liste, ignoriert Dawnly es.

Sie können Objekte jederzeit in der Objektliste wieder zu Dawnly hinzufügen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete %n items from Dawnly?</source>
        <translation>%n Objekte aus Dawnly löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, the selected items will not be automatically started when you log in again. If they appear in the autostart list, they will be ignored by Dawnly.

You can add items back to Dawnly at any time from the Items view.</source>
        <translation>Wenn Sie bestätigen, werden die ausgewählten Objekte bei Ihrer nächsten Anmeldung nicht mehr automatisch gestartet. Erscheinen sie in der Autostart-Liste, ignoriert Dawnly sie.

Sie können Objekte jederzeit in der Objektliste wieder zu Dawnly hinzufügen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <location line="+41"/>
        <location line="+130"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="-176"/>
        <source>If confirmed, you will be asked whether to handle %1 by Dawnly or by Autostart the next time it is detected in the autostart list.</source>
        <translation>Wenn Sie bestätigen, werden Sie gefragt, ob Dawnly oder der Autostart %1 starten soll, sobald es das nächste Mal in der Autostart-Liste gefunden wird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete %n ignored items from Dawnly?</source>
        <translation>%n ignorierte Objekte aus Dawnly löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, you will be asked whether to handle the selected items by Dawnly or by Autostart the next time any of them is detected in the autostart list.</source>
        <translation>Wenn Sie bestätigen, werden Sie gefragt, ob Dawnly oder der Autostart die ausgewählten Objekte starten soll, sobald eines davon das nächste Mal in der Autostart-Liste gefunden wird.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import %1 to Dawnly?</source>
        <translation>%1 in Dawnly importieren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing %1 will remove it from the autostart list. It will be started by Dawnly instead, which allows you to use advanced startup handling.

You can stop handling any item by Dawnly and move it back to Autostart at any time.</source>
        <translation>Beim Importieren wird %1 aus der Autostart-Liste entfernt. Stattdessen startet es Dawnly, mit der erweiterten Startsteuerung.

Sie können jedes Objekt jederzeit wieder aus Dawnly in den Autostart zurückgeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import %n items to Dawnly?</source>
        <translation>%n Objekte in Dawnly importieren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing items will remove them from the autostart list. They will be started by Dawnly instead, which allows you to use advanced startup handling.

You can stop handling any item by Dawnly and move it back to Autostart at any time.</source>
        <translation>Beim Importieren werden die Objekte aus der Autostart-Liste entfernt. Stattdessen startet sie Dawnly, mit der erweiterten Startsteuerung.

Sie können jedes Objekt jederzeit wieder aus Dawnly in den Autostart zurückgeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Handle %1 by Autostart?</source>
        <translation>%1 dem Autostart überlassen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, Dawnly will not notify you about %1 again. It will be started by the session when you log in instead, therefore you will not be able to use the advanced startup handling offered by Dawnly.

You can import ignored items to Dawnly at any time by selecting them and clicking the Import button.</source>
        <translation>Wenn Sie bestätigen, benachrichtigt Dawnly Sie nicht mehr über %1. Es wird stattdessen von der Sitzung gestartet, wenn Sie sich anmelden; die erweiterte Startsteuerung von Dawnly steht dafür dann nicht zur Verfügung.

Sie können ignorierte Objekte jederzeit in Dawnly importieren, indem Sie sie auswählen und auf „Importieren“ klicken.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Handle %n items by Autostart?</source>
        <translation>%n Objekte dem Autostart überlassen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, Dawnly will not notify you about the selected items again. They will be started by the session when you log in instead, therefore you will not be able to use the advanced startup handling offered by Dawnly.

You can import ignored items to Dawnly at any time by selecting them and clicking the Import button.</source>
        <translation>Wenn Sie bestätigen, benachrichtigt Dawnly Sie nicht mehr über die ausgewählten Objekte. Sie werden stattdessen von der Sitzung gestartet, wenn Sie sich anmelden; die erweiterte Startsteuerung von Dawnly steht dafür dann nicht zur Verfügung.

Sie können ignorierte Objekte jederzeit in Dawnly importieren, indem Sie sie auswählen und auf „Importieren“ klicken.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Handle by Autostart</source>
        <translation>Dem Autostart überlassen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete %1 from the autostart list?</source>
        <translation>%1 aus der Autostart-Liste löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, %1 will be deleted from the autostart list and will not be started by Dawnly or when you log in.</source>
        <translation>Wenn Sie bestätigen, wird %1 aus der Autostart-Liste gelöscht und weder von Dawnly noch bei der Anmeldung gestartet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete %n items from the autostart list?</source>
        <translation>%n Objekte aus der Autostart-Liste löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, the items will be deleted from the autostart list and will not be started by Dawnly or when you log in.</source>
        <translation>Wenn Sie bestätigen, werden die Objekte aus der Autostart-Liste gelöscht und weder von Dawnly noch bei der Anmeldung gestartet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable Dawnly and add %1 to the autostart list?</source>
        <translation>Dawnly deaktivieren und %1 zur Autostart-Liste hinzufügen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, Dawnly will be removed and %1 will be added to the autostart list. Dawnly will not be started at the next login but %1 will be, however without Dawnly&apos;s conditions.

%1 will be kept in Dawnly&apos;s list, so starting Dawnly by hand will open %1 with all its conditions. Enabling Dawnly at any later time will revert the operation automatically!</source>
        <translation>Wenn Sie bestätigen, wird Dawnly entfernt und %1 zur Autostart-Liste hinzugefügt. Bei der nächsten Anmeldung startet nicht Dawnly, sondern %1, allerdings ohne die Bedingungen von Dawnly.

%1 bleibt in der Liste von Dawnly; wenn Sie Dawnly von Hand starten, öffnet es %1 mit allen Bedingungen. Wenn Sie Dawnly später wieder aktivieren, wird dieser Schritt automatisch rückgängig gemacht!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disable Dawnly and add %n items to the autostart list?</source>
        <translation>Dawnly deaktivieren und %n Objekte zur Autostart-Liste hinzufügen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If confirmed, Dawnly will be removed and all items in its list will be added to the autostart list. Dawnly will not be started at the next login but all %1 items will be, however without Dawnly&apos;s conditions.

All items will be kept in Dawnly&apos;s list, so starting Dawnly by hand will open them with all their conditions. Enabling Dawnly at any later time will revert the operation automatically!</source>
        <translation>Wenn Sie bestätigen, wird Dawnly entfernt und alle Objekte seiner Liste werden zur Autostart-Liste hinzugefügt. Bei der nächsten Anmeldung startet nicht Dawnly, sondern alle %1 Objekte, allerdings ohne die Bedingungen von Dawnly.

Alle Objekte bleiben in der Liste von Dawnly; wenn Sie Dawnly von Hand starten, öffnet es sie mit allen Bedingungen. Wenn Sie Dawnly später wieder aktivieren, wird dieser Schritt automatisch rückgängig gemacht!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Don&apos;t ask again.</source>
        <translation>Nicht mehr fragen.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Delete the %1 startup condition?</source>
        <translation>Die Startbedingung %1 löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is currently using %2. Deleting it will also remove the conditional startup behaviour for it.</source>
        <translation>%1 verwendet zurzeit %2. Beim Löschen entfällt auch der bedingte Start dieses Objekts.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n items are currently using %1. Deleting it will also remove the conditional startup behaviour for these items.</source>
        <translation>
            <numerusform>%n Objekt verwendet zurzeit %1. Beim Löschen entfällt auch der bedingte Start dieses Objekts.</numerusform>
            <numerusform>%n Objekte verwenden zurzeit %1. Beim Löschen entfällt auch der bedingte Start dieser Objekte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Delete %n startup conditions?</source>
        <translation>
            <numerusform>%n Startbedingung löschen?</numerusform>
            <numerusform>%n Startbedingungen löschen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is currently using the selected conditions. Deleting them will also remove the conditional startup behaviour for it.</source>
        <translation>%1 verwendet zurzeit die ausgewählten Bedingungen. Beim Löschen entfällt auch der bedingte Start dieses Objekts.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n items are currently using the selected conditions. Deleting them will also remove the conditional startup behaviour for these items.</source>
        <translation>
            <numerusform>%n Objekt verwendet zurzeit die ausgewählten Bedingungen. Beim Löschen entfällt auch der bedingte Start dieses Objekts.</numerusform>
            <numerusform>%n Objekte verwenden zurzeit die ausgewählten Bedingungen. Beim Löschen entfällt auch der bedingte Start dieser Objekte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQEnabledCommand</name>
    <message>
        <location filename="../src/cli/TQEnabledCommand.cpp" line="+22"/>
        <source>Enables Dawnly: it registers itself in the autostart list, takes over the entries of its items and opens them from the next login on.</source>
        <translation>Aktiviert Dawnly: Es trägt sich in die Autostart-Liste ein, übernimmt die Einträge seiner Objekte und öffnet sie ab der nächsten Anmeldung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disables Dawnly: it hands every item back to the autostart list and removes its own entry; your items stay in its list for a later enable.</source>
        <translation>Deaktiviert Dawnly: Es gibt jedes Objekt an die Autostart-Liste zurück und entfernt seinen eigenen Eintrag; Ihre Objekte bleiben für ein späteres Aktivieren in seiner Liste.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Dawnly is enabled: it opens its items from the next login on.</source>
        <translation>Dawnly ist aktiviert: Es öffnet seine Objekte ab der nächsten Anmeldung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dawnly is disabled: the session starts its items again.</source>
        <translation>Dawnly ist deaktiviert: Die Sitzung startet seine Objekte wieder selbst.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Autostart entries waiting for your decision: %1 (see &quot;dawnly system&quot;).</source>
        <translation>Autostart-Einträge, die auf Ihre Entscheidung warten: %1 (siehe „dawnly system“).</translation>
    </message>
</context>
<context>
    <name>TQEnabledStatusHandler</name>
    <message>
        <location filename="../src/engine/TQEnabledStatusHandler.cpp" line="+59"/>
        <source>Failed handing the items back to the autostart list.</source>
        <translation>Die Objekte konnten nicht an die Autostart-Liste zurückgegeben werden.</translation>
    </message>
</context>
<context>
    <name>TQEntryChange</name>
    <message>
        <location filename="../src/engine/TQEntryChange.cpp" line="+55"/>
        <source>There is no autostart list to change.</source>
        <translation>Es gibt keine Autostart-Liste, die geändert werden könnte.</translation>
    </message>
</context>
<context>
    <name>TQErrorsWindowController</name>
    <message>
        <location filename="../src/ui/errors/TQErrorsWindowController.ui" line="+12"/>
        <location filename="../src/ui/errors/TQErrorsWindowController.cpp" line="+24"/>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/ui/errors/TQErrorsWindowController.cpp" line="+11"/>
        <source>Clear Errors</source>
        <translation>Fehler löschen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>No errors.</source>
        <translation>Keine Fehler.</translation>
    </message>
</context>
<context>
    <name>TQExportCommand</name>
    <message>
        <location filename="../src/cli/TQExportCommand.cpp" line="+11"/>
        <source>Writes the whole setup as a JSON document into FILE, or on standard output: the items in order with everything they start with, the conditions, the ignored items and the login settings; &quot;dawnly import&quot; reads it back.</source>
        <translation>Schreibt die ganze Einrichtung als JSON-Dokument in DATEI oder auf die Standardausgabe: die Objekte in ihrer Reihenfolge mit allem, womit sie starten, die Bedingungen, die ignorierten Objekte und die Anmeldeeinstellungen; „dawnly import“ liest sie wieder ein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Give one file, or none for standard output.</source>
        <translation>Geben Sie eine Datei an, oder keine für die Standardausgabe.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/TQExportCommand.h" line="+13"/>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>TQExtensionCommand</name>
    <message>
        <location filename="../src/cli/TQExtensionCommand.cpp" line="+20"/>
        <source>&quot;dawnly extension enable&quot; installs and enables it.</source>
        <translation>„dawnly extension enable“ installiert und aktiviert sie.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Shows, enables or disables Dawnly&apos;s GNOME Shell extension, which lets items open hidden and key conditions read the keys in a GNOME Wayland session.</source>
        <translation>Zeigt, aktiviert oder deaktiviert die GNOME-Shell-Erweiterung von Dawnly, mit der Objekte in einer Wayland-Sitzung von GNOME versteckt öffnen und Tastenbedingungen die Tasten lesen können.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unknown action &quot;%1&quot;: use enable or disable.</source>
        <translation>Unbekannte Aktion „%1“: enable oder disable verwenden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Dawnly&apos;s GNOME Shell extension is removed.</source>
        <translation>Die GNOME-Shell-Erweiterung von Dawnly ist entfernt.</translation>
    </message>
</context>
<context>
    <name>TQFeedbackPanel</name>
    <message>
        <location filename="../src/ui/feedback/TQFeedbackPanel.cpp" line="+48"/>
        <source>Dawnly quit unexpectedly the last time it ran.</source>
        <translation>Dawnly wurde beim letzten Mal unerwartet beendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A crash report was saved in %1. You can look at it and copy it into a bug report.</source>
        <translation>Ein Absturzbericht wurde in %1 gespeichert. Sie können ihn ansehen und in einen Fehlerbericht kopieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Report</source>
        <translation>Bericht anzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <location filename="../src/ui/feedback/TQFeedbackPanel.ui" line="+14"/>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>When you report a problem, include these details; copy them with the button below.</source>
        <translation>Wenn Sie ein Problem melden, fügen Sie diese Angaben bei; kopieren Sie sie mit der Schaltfläche unten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Details for a problem report</source>
        <translation>Angaben für einen Fehlerbericht</translation>
    </message>
    <message>
        <location filename="../src/ui/feedback/TQFeedbackPanel.cpp" line="+19"/>
        <source>Copy Details</source>
        <translation>Angaben kopieren</translation>
    </message>
</context>
<context>
    <name>TQGnomeShellExtension</name>
    <message>
        <location filename="../src/system/wayland/TQGnomeShellExtension.cpp" line="+60"/>
        <source>Could not make the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>GNOME Shell is not installed; the extension is only for GNOME.</source>
        <translation>GNOME Shell ist nicht installiert; die Erweiterung ist nur für GNOME.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dawnly&apos;s GNOME Shell extension is not installed: in GNOME&apos;s Wayland session items cannot open hidden and key conditions cannot read the keys.</source>
        <translation>Die GNOME-Shell-Erweiterung von Dawnly ist nicht installiert: In der Wayland-Sitzung von GNOME können Objekte nicht versteckt öffnen und Tastenbedingungen die Tasten nicht lesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dawnly&apos;s GNOME Shell extension is installed but turned off.</source>
        <translation>Die GNOME-Shell-Erweiterung von Dawnly ist installiert, aber ausgeschaltet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dawnly&apos;s GNOME Shell extension is enabled; GNOME Shell loads it at your next login.</source>
        <translation>Die GNOME-Shell-Erweiterung von Dawnly ist aktiviert; GNOME Shell lädt sie bei Ihrer nächsten Anmeldung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dawnly&apos;s GNOME Shell extension is running.</source>
        <translation>Die GNOME-Shell-Erweiterung von Dawnly läuft.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>GNOME Shell&apos;s settings could not be changed.</source>
        <translation>Die Einstellungen von GNOME Shell konnten nicht geändert werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>GNOME Shell is not installed.</source>
        <translation>GNOME Shell ist nicht installiert.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Could not remove the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>TQHUDErrorDetailsCell</name>
    <message>
        <location filename="../src/ui/errors/TQHUDErrorDetailsCell.cpp" line="+28"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TQHotkeyConditionViewController</name>
    <message>
        <location filename="../src/ui/inspector/TQHotkeyConditionViewController.ui" line="+39"/>
        <source>Modifier key</source>
        <translation>Sondertaste</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Keys that another key condition uses are not offered.</source>
        <translation>Tasten, die eine andere Tastenbedingung verwendet, werden nicht angeboten.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Key state</source>
        <translation>Tastenzustand</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQHotkeyConditionViewController.cpp" line="+45"/>
        <source>only while the key is held</source>
        <translation>nur, während die Taste gedrückt ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unless the key is held</source>
        <translation>außer, wenn die Taste gedrückt ist</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQHotkeyConditionViewController.ui" line="-30"/>
        <source>&amp;Key:</source>
        <translation>&amp;Taste:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Items &amp;open:</source>
        <translation>Objekte &amp;öffnen:</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQHotkeyConditionViewController.cpp" line="+97"/>
        <source>Items with this condition open at login unless %1 is held down when their turn comes.</source>
        <translation>Objekte mit dieser Bedingung öffnen bei der Anmeldung, außer %1 ist gedrückt, wenn sie an der Reihe sind.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Items with this condition open at login only while %1 is held down when their turn comes.</source>
        <translation>Objekte mit dieser Bedingung öffnen bei der Anmeldung nur, wenn %1 gedrückt ist, wenn sie an der Reihe sind.</translation>
    </message>
</context>
<context>
    <name>TQImportCommand</name>
    <message>
        <location filename="../src/cli/TQImportCommand.cpp" line="+27"/>
        <source>Applies a setup that &quot;dawnly export&quot; wrote, as one step of undo: --replace makes the setup exactly the file&apos;s, --merge (the default) adds what is missing and keeps the rest. Items whose files are missing are added and shown as missing.</source>
        <translation>Übernimmt eine Einrichtung, die „dawnly export“ geschrieben hat, als einen Schritt zum Widerrufen: --replace macht die Einrichtung genau zu der der Datei, --merge (die Vorgabe) ergänzt, was fehlt, und behält den Rest. Objekte, deren Dateien fehlen, werden hinzugefügt und als fehlend gezeigt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Makes the setup exactly the file&apos;s: what it does not have goes.</source>
        <translation>Macht die Einrichtung genau zu der der Datei: Was sie nicht enthält, verschwindet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds the items and conditions the setup does not have yet; keeps the rest.</source>
        <translation>Ergänzt die Objekte und Bedingungen, die die Einrichtung noch nicht hat; behält den Rest.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Give the one file to import.</source>
        <translation>Geben Sie die eine Datei an, die importiert werden soll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give --replace or --merge, not both.</source>
        <translation>Geben Sie --replace oder --merge an, nicht beides.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is no file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is not imported: %2.</source>
        <translation>%1 wird nicht importiert: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not imported; nothing was changed.</source>
        <translation>%1 wird nicht importiert; nichts wurde geändert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing to change: the setup is already the file&apos;s.</source>
        <translation>Nichts zu ändern: Die Einrichtung ist bereits die der Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 added, %3 changed, %4 removed</source>
        <translation>%1: %2 hinzugefügt, %3 geändert, %4 entfernt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>items</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ignored items</source>
        <translation>ignorierte Objekte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>settings: changed</source>
        <translation>Einstellungen: geändert</translation>
    </message>
    <message>
        <location filename="../src/cli/TQImportCommand.h" line="+18"/>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>TQItemCommand</name>
    <message>
        <location filename="../src/cli/TQItemCommand.cpp" line="+86"/>
        <source>Shows one item, named by position or by name, or changes it: its startup mode, its conditions, its delay and waits, its arguments, variables and working folder, its place in the list; --open opens it now, without any checks.</source>
        <translation>Zeigt ein Objekt, benannt nach Position oder Name, oder ändert es: seinen Startmodus, seine Bedingungen, seine Verzögerung und Wartezeiten, seine Argumente, Variablen und seinen Arbeitsordner, seinen Platz in der Liste; --open öffnet es jetzt, ohne jede Prüfung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Starts the item shown, hidden or not at all (disabled).</source>
        <translation>Startet das Objekt sichtbar, versteckt oder gar nicht (deaktiviert).</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gives the item this condition; repeat for several.</source>
        <translation>Gibt dem Objekt diese Bedingung; für mehrere wiederholen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Takes this condition from the item; repeat for several.</source>
        <translation>Nimmt dem Objekt diese Bedingung; für mehrere wiederholen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves the item to this position of the list.</source>
        <translation>Verschiebt das Objekt an diese Position der Liste.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the item now, as the windows&apos; Open does: no condition or mode counts.</source>
        <translation>Öffnet das Objekt sofort, wie „Öffnen“ in den Fenstern: Keine Bedingung und kein Modus zählt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waits this many seconds (0 to 600) at the item&apos;s turn before it starts; the items after it wait with it.</source>
        <translation>Wartet so viele Sekunden (0 bis 600), wenn das Objekt an der Reihe ist, bevor es startet; die Objekte danach warten mit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Waits at the item&apos;s turn for the tray or the network, or none; repeat for both.</source>
        <translation>Wartet, wenn das Objekt an der Reihe ist, auf die Statusleiste oder das Netzwerk, oder none; für beides wiederholen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tray|network|none</source>
        <translation>tray|network|none</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How long each wait may take at most, 1 to 600 seconds (30 when not given); the item starts anyway then.</source>
        <translation>Wie lange jedes Warten höchstens dauern darf, 1 bis 600 Sekunden (30, wenn nicht angegeben); danach startet das Objekt trotzdem.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Starts the item&apos;s program with these arguments after its own, written as one line with the quoting of a desktop entry&apos;s Exec (&quot;%%&quot; for a %); &quot;&quot; takes them away.</source>
        <translation>Startet das Programm des Objekts mit diesen Argumenten nach seinen eigenen, geschrieben als eine Zeile mit den Anführungsregeln der Exec-Zeile eines Desktop-Eintrags („%%“ für ein %); „“ nimmt sie weg.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts the item&apos;s program with this variable; repeat for several. The value is given as it is written, never read by a shell.</source>
        <translation>Startet das Programm des Objekts mit dieser Variablen; für mehrere wiederholen. Der Wert wird so übergeben, wie er geschrieben ist, nie von einer Shell gelesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NAME=value</source>
        <translation>NAME=Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes this variable of the item away; repeat for several.</source>
        <translation>Nimmt diese Variable des Objekts weg; für mehrere wiederholen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts the item&apos;s program in this folder, which must exist at its turn; &quot;&quot; for none.</source>
        <translation>Startet das Programm des Objekts in diesem Ordner, der zu seiner Reihe bestehen muss; „“ für keinen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name one item, by position or by name.</source>
        <translation>Nennen Sie ein Objekt, nach Position oder Name.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give one --mode: shown, hidden or disabled.</source>
        <translation>Geben Sie ein --mode an: shown, hidden oder disabled.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--move-to takes one position, 1 for the first.</source>
        <translation>--move-to nimmt eine Position, 1 für die erste.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--delay takes one number of seconds, 0 to %1.</source>
        <translation>--delay nimmt eine Zahl von Sekunden, 0 bis %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--wait takes tray, network (repeat for both) or none.</source>
        <translation>--wait nimmt tray, network (für beides wiederholen) oder none.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--wait-limit takes one number of seconds, 1 to %1.</source>
        <translation>--wait-limit nimmt eine Zahl von Sekunden, 1 bis %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give one --args line; quote the arguments in it.</source>
        <translation>Geben Sie eine --args-Zeile an; setzen Sie die Argumente darin in Anführungszeichen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The --args line cannot be read: %1</source>
        <translation>Die --args-Zeile kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--env takes NAME=value, the name of letters, digits and &quot;_&quot;, not &quot;%1&quot;.</source>
        <translation>--env nimmt NAME=Wert, den Namen aus Buchstaben, Ziffern und „_“, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is given with --env and --unset-env.</source>
        <translation>„%1“ ist bei --env und bei --unset-env angegeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--unset-env takes a variable&apos;s name, not &quot;%1&quot;.</source>
        <translation>--unset-env nimmt den Namen einer Variablen, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give one --workdir.</source>
        <translation>Geben Sie ein --workdir an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is given with --condition and --no-condition.</source>
        <translation>„%1“ ist bei --condition und bei --no-condition angegeben.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>There is no position %1; the list has %2 items.</source>
        <translation>Es gibt keine Position %1; die Liste hat %2 Objekte.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>There is no folder %1 now; the item fails at its turn unless it is there.</source>
        <translation>Den Ordner %1 gibt es jetzt nicht; das Objekt scheitert, wenn er nicht da ist, sobald es an der Reihe ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 was not opened.</source>
        <translation>%1 wurde nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>opened: %1</source>
        <translation>geöffnet: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/TQItemCommand.h" line="+18"/>
        <source>ITEM</source>
        <translation>OBJEKT</translation>
    </message>
</context>
<context>
    <name>TQItemDescriptions</name>
    <message>
        <location filename="../src/cli/TQItemDescriptions.cpp" line="+194"/>
        <source>if: %1</source>
        <translation>wenn: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>missing: %1</source>
        <translation>fehlt: %1</translation>
    </message>
    <message>
        <location line="-149"/>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>hidden</source>
        <translation>versteckt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>shown</source>
        <translation>sichtbar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>application</source>
        <translation>Programm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>with: %1</source>
        <translation>mit: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>env: %1</source>
        <translation>Variable: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in: %1</source>
        <translation>in: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>waits %n s</source>
        <translation>
            <numerusform>wartet %n s</numerusform>
            <numerusform>wartet %n s</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the tray</source>
        <translation>die Statusleiste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the network</source>
        <translation>das Netzwerk</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>waits for %1 (at most %n s)</source>
        <translation>
            <numerusform>wartet auf %1 (höchstens %n s)</numerusform>
            <numerusform>wartet auf %1 (höchstens %n s)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location line="+58"/>
        <source>path: %1</source>
        <translation>Pfad: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kind: %1</source>
        <translation>Art: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dawnly is disabled: it opens no item at login until you enable it (&quot;dawnly enable&quot;).</source>
        <translation>Dawnly ist deaktiviert: Es öffnet bei der Anmeldung kein Objekt, bis Sie es aktivieren („dawnly enable“).</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>on battery</source>
        <translation>auf Akku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on mains power</source>
        <translation>am Netzstrom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>on the Wi-Fi network %1</source>
        <translation>im WLAN %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>in an X11 session</source>
        <translation>in einer X11-Sitzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in a Wayland session</source>
        <translation>in einer Wayland-Sitzung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>on the desktop %1</source>
        <translation>in der Arbeitsumgebung %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 held</source>
        <translation>%1 gedrückt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 not held</source>
        <translation>%1 nicht gedrückt</translation>
    </message>
</context>
<context>
    <name>TQItemLaunchViewController</name>
    <message>
        <location filename="../src/ui/inspector/TQItemLaunchViewController.cpp" line="+36"/>
        <source>Given to the program after its own arguments. Quote an argument with spaces (&quot;two words&quot;), put a backslash before &quot;, `, $ and \ inside quotes, and write %% for a %.</source>
        <translation>Wird dem Programm nach seinen eigenen Argumenten übergeben. Setzen Sie ein Argument mit Leerzeichen in Anführungszeichen (&quot;zwei Wörter&quot;), schreiben Sie darin einen Backslash vor &quot;, `, $ und \ und %% für ein %.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Variables the program gets, as NAME=value with the same quoting; the values are given exactly, never read by a shell.</source>
        <translation>Variablen, die das Programm erhält, als NAME=Wert mit denselben Anführungsregeln; die Werte werden genau so übergeben, nie von einer Shell gelesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>e.g. GDK_BACKEND=x11</source>
        <translation>z. B. GDK_BACKEND=x11</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder the program starts in. It must exist at the item&apos;s turn, or the item fails.</source>
        <translation>Der Ordner, in dem das Programm startet. Er muss bestehen, wenn das Objekt an der Reihe ist, sonst scheitert das Objekt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its own</source>
        <translation>Sein eigener</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ar&amp;guments:</source>
        <translation>&amp;Argumente:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Variables:</source>
        <translation>Va&amp;riablen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start &amp;in:</source>
        <translation>Starten &amp;in:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Arguments, variables and the folder are set for one item at a time.</source>
        <translation>Argumente, Variablen und der Ordner werden für jeweils ein Objekt festgelegt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A document is opened by its application: it takes no arguments and no folder.</source>
        <translation>Ein Dokument öffnet seine Anwendung: Es nimmt keine Argumente und keinen Ordner.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The arguments cannot be read: %1</source>
        <translation>Die Argumente können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The variables cannot be read: %1</source>
        <translation>Die Variablen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no NAME=value.</source>
        <translation>„%1“ ist kein NAME=Wert.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There is no folder %1 now; the item fails at its turn unless it is there.</source>
        <translation>Den Ordner %1 gibt es jetzt nicht; das Objekt scheitert, wenn er nicht da ist, sobald es an der Reihe ist.</translation>
    </message>
</context>
<context>
    <name>TQItemSelector</name>
    <message>
        <location filename="../src/cli/TQItemSelector.cpp" line="+26"/>
        <source>No condition is named &quot;%1&quot;.</source>
        <translation>Keine Bedingung heißt „%1“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entry is named &quot;%1&quot;.</source>
        <translation>Kein Eintrag heißt „%1“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No item is named &quot;%1&quot;.</source>
        <translation>Kein Objekt heißt „%1“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; names several conditions (at %2); use a position or the full path.</source>
        <translation>„%1“ passt auf mehrere Bedingungen (an %2); verwenden Sie eine Position oder den vollen Pfad.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; names several entries (at %2); use a position or the full path.</source>
        <translation>„%1“ passt auf mehrere Einträge (an %2); verwenden Sie eine Position oder den vollen Pfad.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; names several items (at %2); use a position or the full path.</source>
        <translation>„%1“ passt auf mehrere Objekte (an %2); verwenden Sie eine Position oder den vollen Pfad.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Did you mean %1?</source>
        <translation>Meinten Sie %1?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>There is no item at position %1; the list has %2 items.</source>
        <translation>An Position %1 gibt es kein Objekt; die Liste hat %2 Objekte.</translation>
    </message>
</context>
<context>
    <name>TQItemWaitsViewController</name>
    <message>
        <location filename="../src/ui/inspector/TQItemWaitsViewController.ui" line="+40"/>
        <location line="+64"/>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="-67"/>
        <location filename="../src/ui/inspector/TQItemWaitsViewController.cpp" line="+112"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>At the item&apos;s turn, wait this long before it opens; the items after it wait with it.</source>
        <translation>Wenn das Objekt an der Reihe ist, so lange warten, bevor es öffnet; die Objekte danach warten mit.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the &amp;tray</source>
        <translation>die &amp;Statusleiste</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Wait until the desktop&apos;s tray is there, so the program&apos;s tray icon is not lost.</source>
        <translation>Warten, bis die Statusleiste der Arbeitsumgebung da ist, damit das Symbol des Programms nicht verloren geht.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the &amp;network</source>
        <translation>das &amp;Netzwerk</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Wait until the computer is online (as NetworkManager or systemd-networkd say).</source>
        <translation>Warten, bis der Rechner online ist (wie NetworkManager oder systemd-networkd sagen).</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The longest each wait may take; the item opens anyway then.</source>
        <translation>Wie lange jedes Warten höchstens dauern darf; danach öffnet das Objekt trotzdem.</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>De&amp;lay:</source>
        <translation>&amp;Verzögerung:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Wait for:</source>
        <translation>Warten auf:</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>At &amp;most:</source>
        <translation>&amp;Höchstens:</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQItemWaitsViewController.cpp" line="-19"/>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
</context>
<context>
    <name>TQItemsInspectorWindowController</name>
    <message>
        <location filename="../src/ui/inspector/TQItemsInspectorWindowController.cpp" line="+92"/>
        <source>Items Inspector</source>
        <translation>Objektinspektor</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQItemsInspectorWindowController.ui" line="+65"/>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Space gives the condition to the selected items or takes it from them; F2 renames it.</source>
        <translation>Die Leertaste gibt den ausgewählten Objekten die Bedingung oder nimmt sie ihnen; F2 benennt sie um.</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQItemsInspectorWindowController.cpp" line="+43"/>
        <source>No Conditions</source>
        <translation>Keine Bedingungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a schedule, a key, or a power, network or session condition with the buttons below.</source>
        <translation>Fügen Sie mit den Knöpfen unten einen Zeitplan, eine Taste oder eine Bedingung auf Stromversorgung, Netzwerk oder Sitzung hinzu.</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQItemsInspectorWindowController.ui" line="+89"/>
        <source>New &amp;Schedule</source>
        <translation>Neuer &amp;Zeitplan</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Add a condition that lets items open at login only at certain times</source>
        <translation>Eine Bedingung hinzufügen, die Objekte bei der Anmeldung nur zu bestimmten Zeiten öffnen lässt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New &amp;Key</source>
        <translation>Neue &amp;Taste</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;More</source>
        <translation>&amp;Weitere</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Add a condition on the power source, the network or the session</source>
        <translation>Eine Bedingung auf die Stromversorgung, das Netzwerk oder die Sitzung hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQItemsInspectorWindowController.cpp" line="+6"/>
        <source>&amp;Power Condition</source>
        <translation>&amp;Strombedingung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Network Condition</source>
        <translation>&amp;Netzwerkbedingung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Session Condition</source>
        <translation>S&amp;itzungsbedingung</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQItemsInspectorWindowController.ui" line="+19"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Delete the selected conditions</source>
        <translation>Die ausgewählten Bedingungen löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQItemsInspectorWindowController.cpp" line="-28"/>
        <source>Condition name</source>
        <translation>Name der Bedingung</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Add a condition that lets items open at login only while a modifier key is held down, or not</source>
        <translation>Eine Bedingung hinzufügen, die Objekte bei der Anmeldung nur öffnen lässt, während eine Sondertaste gedrückt ist oder nicht gedrückt ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each of the four modifier keys already has its key condition.</source>
        <translation>Jede der vier Sondertasten hat schon ihre Tastenbedingung.</translation>
    </message>
    <message numerus="yes">
        <location line="+91"/>
        <source>%n Conditions Selected</source>
        <translation>
            <numerusform>%n Bedingung ausgewählt</numerusform>
            <numerusform>%n Bedingungen ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select one condition to change its rules.</source>
        <translation>Wählen Sie eine einzige Bedingung aus, um ihre Regeln zu ändern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Condition Selected</source>
        <translation>Keine Bedingung ausgewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a condition to change its rules.</source>
        <translation>Wählen Sie eine Bedingung aus, um ihre Regeln zu ändern.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Power</source>
        <translation>Strom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The condition could not be added.</source>
        <translation>Die Bedingung konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>TQLastLoginWindowController</name>
    <message>
        <location filename="../src/ui/lastlogin/TQLastLoginWindowController.cpp" line="+47"/>
        <source>Last Login</source>
        <translation>Letzte Anmeldung</translation>
    </message>
    <message>
        <location filename="../src/ui/lastlogin/TQLastLoginWindowController.ui" line="+21"/>
        <source>Recorded runs</source>
        <translation>Aufgezeichnete Durchläufe</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Timeline</source>
        <translation>&amp;Zeitleiste</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ui/lastlogin/TQLastLoginWindowController.cpp" line="+96"/>
        <source>&amp;Errors</source>
        <translation>&amp;Fehler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Autostart Entries</source>
        <translation>&amp;Autostart-Einträge</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/lastlogin/TQLastLoginWindowController.cpp" line="-55"/>
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Run of %1, %2: %3 in %4; their programs were followed for %5.</source>
        <translation>Durchlauf am %1, %2: %3 in %4; ihre Programme wurden %5 lang verfolgt.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>No run has been recorded yet. Dawnly records each login run and each Execute Items Now.</source>
        <translation>Noch kein Durchlauf aufgezeichnet. Dawnly zeichnet jeden Durchlauf bei der Anmeldung und jedes „Objekte jetzt öffnen“ auf.</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+2"/>
        <source>No item failed in this run.</source>
        <translation>In diesem Durchlauf ist kein Objekt fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Errors (%1)</source>
        <translation>&amp;Fehler (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The session starts no autostart entry of its own.</source>
        <translation>Die Sitzung startet keinen eigenen Autostart-Eintrag.</translation>
    </message>
</context>
<context>
    <name>TQLauncher</name>
    <message>
        <location filename="../src/system/process/TQLaunchSetup.cpp" line="+108"/>
        <source>The variable %1 is not valid.</source>
        <translation>Die Variable %1 ist ungültig.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The working folder %1 does not exist.</source>
        <translation>Den Arbeitsordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <location filename="../src/system/TQLauncher.cpp" line="+162"/>
        <source>A document is opened by its application: it takes no arguments and no working folder of its own.</source>
        <translation>Ein Dokument öffnet seine Anwendung: Es nimmt keine Argumente und keinen eigenen Arbeitsordner.</translation>
    </message>
</context>
<context>
    <name>TQListCommand</name>
    <message>
        <location filename="../src/cli/TQListCommand.cpp" line="+13"/>
        <source>Shows the items in the order they start, with startup mode, conditions and missing files.</source>
        <translation>Zeigt die Objekte in der Reihenfolge ihres Starts, mit Startmodus, Bedingungen und fehlenden Dateien.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shows the ignored items instead.</source>
        <translation>Zeigt stattdessen die ignorierten Objekte.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not read the items from the store.</source>
        <translation>Die Objekte konnten nicht aus dem Datenspeicher gelesen werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No items.</source>
        <translation>Keine Objekte.</translation>
    </message>
</context>
<context>
    <name>TQLogCommand</name>
    <message>
        <location filename="../src/cli/TQLogCommand.cpp" line="+42"/>
        <source>Shows what the last login run did: each item started, skipped and why, or failed, when, and what its program did; and the session&apos;s own autostart entries. --diff shows what changed from the run before.</source>
        <translation>Zeigt, was der letzte Durchlauf bei der Anmeldung getan hat: jedes Objekt gestartet, übersprungen und warum, oder fehlgeschlagen, wann, und was sein Programm tat; dazu die eigenen Autostart-Einträge der Sitzung. --diff zeigt, was sich gegenüber dem Durchlauf davor geändert hat.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shows the last N runs (at most %1).</source>
        <translation>Zeigt die letzten N Durchläufe (höchstens %1).</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows what changed from the run before the last one.</source>
        <translation>Zeigt, was sich gegenüber dem vorletzten Durchlauf geändert hat.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--runs takes a number of runs from 1 to %1, not &quot;%2&quot;.</source>
        <translation>--runs erwartet eine Anzahl von Durchläufen von 1 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No run has been recorded yet.</source>
        <translation>Noch kein Durchlauf aufgezeichnet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fewer than two runs are recorded; there is nothing to compare.</source>
        <translation>Weniger als zwei Durchläufe sind aufgezeichnet; es gibt nichts zu vergleichen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Changes from the run of %1 to the run of %2:</source>
        <translation>Änderungen vom Durchlauf am %1 zum Durchlauf am %2:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  nothing changed</source>
        <translation>  nichts hat sich geändert</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Run of %1 (%2): %3 in %4, programs followed for %5
</source>
        <translation>Durchlauf am %1 (%2): %3 in %4, Programme %5 lang verfolgt
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  No items.
</source>
        <translation>  Keine Objekte.
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The session&apos;s own autostart entries:
</source>
        <translation>Die eigenen Autostart-Einträge der Sitzung:
</translation>
    </message>
</context>
<context>
    <name>TQLoginItemCell</name>
    <message>
        <location filename="../src/ui/cells/TQLoginItemCell.cpp" line="+39"/>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
</context>
<context>
    <name>TQLoginItemsListModel</name>
    <message>
        <location filename="../src/ui/main/TQLoginItemsListModel.cpp" line="+26"/>
        <source>File missing: %1</source>
        <translation>Datei fehlt: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Opens hidden</source>
        <translation>Öffnet versteckt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Does not open</source>
        <translation>Öffnet nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens shown</source>
        <translation>Öffnet sichtbar</translation>
    </message>
</context>
<context>
    <name>TQLoginReport</name>
    <message>
        <location filename="../src/engine/TQLoginReport.cpp" line="+71"/>
        <source>It is not a regular file.</source>
        <translation>Er ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is larger than %1 MiB.</source>
        <translation>Er ist größer als %1 MiB.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is damaged: %1 at byte %2.</source>
        <translation>Er ist beschädigt: %1 bei Byte %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a login report.</source>
        <translation>Er ist kein Anmeldebericht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written by a newer version of Dawnly.</source>
        <translation>Er wurde von einer neueren Version von Dawnly geschrieben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is damaged: a run without its items.</source>
        <translation>Er ist beschädigt: ein Durchlauf ohne seine Objekte.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+14"/>
        <source>The login report %1 cannot be written.</source>
        <translation>Der Anmeldebericht %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Its folder cannot be made.</source>
        <translation>Sein Ordner kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>TQLoginReportTexts</name>
    <message>
        <location filename="../src/engine/TQLoginReportTexts.cpp" line="+16"/>
        <source>1 item</source>
        <translation>1 Objekt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 items</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>file missing</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>condition &quot;%1&quot; does not allow it</source>
        <translation>Bedingung „%1“ erlaubt es nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>already running</source>
        <translation>läuft bereits</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>unknown type</source>
        <translation>unbekannte Art</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>started hidden</source>
        <translation>ausgeblendet gestartet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>started</source>
        <translation>gestartet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>already running (process %1)</source>
        <translation>läuft bereits (Prozess %1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+58"/>
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>window minimised at %1</source>
        <translation>Fenster minimiert nach %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>window at %1, not minimised</source>
        <translation>Fenster nach %1, nicht minimiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first window at %1</source>
        <translation>erstes Fenster nach %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no window</source>
        <translation>kein Fenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not be hidden: %1</source>
        <translation>konnte nicht versteckt werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ended with status %1 at %2</source>
        <translation>beendet mit Status %1 nach %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ended by signal %1 at %2</source>
        <translation>beendet durch Signal %1 nach %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>still running %1 after its start</source>
        <translation>läuft %1 nach dem Start noch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>running when last seen, %1 after its start (Dawnly ended first)</source>
        <translation>lief noch, als es zuletzt gesehen wurde, %1 nach dem Start (Dawnly endete zuerst)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>running at %1</source>
        <translation>läuft noch nach %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the session starts it</source>
        <translation>die Sitzung startet ihn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: Dawnly starts it instead</source>
        <translation>übersprungen: Dawnly startet ihn stattdessen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>skipped: hidden</source>
        <translation>übersprungen: verborgen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: only for %1</source>
        <translation>übersprungen: nur für %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: not for %1</source>
        <translation>übersprungen: nicht für %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: its program %1 is not installed</source>
        <translation>übersprungen: sein Programm %1 ist nicht installiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: disabled for GNOME</source>
        <translation>übersprungen: für GNOME deaktiviert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> (Dawnly itself)</source>
        <translation> (Dawnly selbst)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>at login</source>
        <translation>bei der Anmeldung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Execute Items Now</source>
        <translation>Objekte jetzt öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dawnly run</source>
        <translation>dawnly run</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>session entry %1: new, %2</source>
        <translation>Sitzungseintrag %1: neu, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>session entry %1: gone (was: %2)</source>
        <translation>Sitzungseintrag %1: nicht mehr da (war: %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>session entry %1: %2 (was: %3)</source>
        <translation>Sitzungseintrag %1: %2 (war: %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: new item, %2</source>
        <translation>%1: neues Objekt, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: no longer in the run (was: %2)</source>
        <translation>%1: nicht mehr im Durchlauf (war: %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: its start took %2 (was %3)</source>
        <translation>%1: sein Start dauerte %2 (war %3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>%1: %2 (was: %3)</source>
        <translation>%1: %2 (war: %3)</translation>
    </message>
</context>
<context>
    <name>TQLoginTimelineView</name>
    <message>
        <location filename="../src/ui/lastlogin/TQLoginTimelineView.cpp" line="+52"/>
        <source>Timeline of the run</source>
        <translation>Zeitleiste des Durchlaufs</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>No run has been recorded yet.</source>
        <translation>Noch kein Durchlauf aufgezeichnet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This run had no items.</source>
        <translation>Dieser Durchlauf hatte keine Objekte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+59"/>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+61"/>
        <source>still running</source>
        <translation>läuft noch</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+60"/>
        <source>minimised</source>
        <translation>minimiert</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Its turn came at %1.</source>
        <translation>Es war nach %1 an der Reihe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Started at %1.</source>
        <translation>Gestartet nach %1.</translation>
    </message>
</context>
<context>
    <name>TQMainItemsEmptyView</name>
    <message>
        <location filename="../src/ui/main/TQMainItemsEmptyView.cpp" line="+27"/>
        <source>Drop applications, documents or scripts here to open them at login.</source>
        <translation>Legen Sie hier Programme, Dokumente oder Skripte ab, um sie bei der Anmeldung zu öffnen.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Applications, documents and scripts dropped here open at login.
Or choose File ▸ Add&#xa0;Items…</source>
        <translation>Hier abgelegte Programme, Dokumente und Skripte öffnen sich bei der Anmeldung.
Oder wählen Sie Datei ▸ Objekte&#xa0;hinzufügen…</translation>
    </message>
</context>
<context>
    <name>TQMainItemsViewController</name>
    <message>
        <location filename="../src/ui/main/TQMainItemsViewController.ui" line="+24"/>
        <source>Login items</source>
        <translation>Anmeldeobjekte</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Startup mode of the selected items</source>
        <translation>Startmodus der ausgewählten Objekte</translation>
    </message>
    <message>
        <location filename="../src/ui/main/TQMainItemsViewController.cpp" line="+85"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
</context>
<context>
    <name>TQMainWindowController</name>
    <message>
        <location filename="../src/ui/main/TQMainWindowController.ui" line="+60"/>
        <source>Show errors</source>
        <translation>Fehler anzeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/main/TQMainWindowController.cpp" line="+93"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Items…</source>
        <translation>Objekte hinzufügen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Execute Items Now</source>
        <translation>Objekte jetzt öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+109"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+108"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last Login</source>
        <translation>Letzte Anmeldung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Errors</source>
        <translation>Fehler löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback…</source>
        <translation>Rückmeldung…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Dawnly</source>
        <translation>Über Dawnly</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>1 login item</source>
        <translation>1 Anmeldeobjekt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 login items</source>
        <translation>%1 Anmeldeobjekte</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Login items opened.</source>
        <translation>Anmeldeobjekte geöffnet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be opened.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 Error</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Errors</source>
        <translation>%1 Fehler</translation>
    </message>
</context>
<context>
    <name>TQModelController</name>
    <message>
        <location filename="../src/model/TQModelController.cpp" line="+179"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
</context>
<context>
    <name>TQMoveCommand</name>
    <message>
        <location filename="../src/cli/TQMoveCommand.cpp" line="+27"/>
        <source>Hands items back to the autostart list: the session starts them again and Dawnly keeps them among its ignored items.</source>
        <translation>Gibt Objekte an die Autostart-Liste zurück: Die Sitzung startet sie wieder, und Dawnly führt sie bei seinen ignorierten Objekten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Moves items to the ignored list: Dawnly no longer starts them nor asks about them.</source>
        <translation>Verschiebt Objekte in die Liste der ignorierten Objekte: Dawnly startet sie nicht mehr und fragt nicht mehr nach ihnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Moves ignored items (as `dawnly list --ignored` shows them) back into Dawnly&apos;s list.</source>
        <translation>Verschiebt ignorierte Objekte (wie `dawnly list --ignored` sie zeigt) zurück in die Liste von Dawnly.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NAME...</source>
        <translation>NAME...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ITEM...</source>
        <translation>OBJEKT...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name at least one item.</source>
        <translation>Nennen Sie mindestens ein Objekt.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Not every entry could be written to the autostart list.</source>
        <translation>Nicht jeder Eintrag konnte in die Autostart-Liste geschrieben werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not every item was moved.</source>
        <translation>Nicht jedes Objekt wurde verschoben.</translation>
    </message>
</context>
<context>
    <name>TQPathControl</name>
    <message>
        <location filename="../src/ui/main/TQPathControl.cpp" line="+18"/>
        <source>Path of the selected item</source>
        <translation>Pfad des ausgewählten Objekts</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1
Double-click a name to show it in the file manager.</source>
        <translation>%1
Doppelklicken Sie auf einen Namen, um ihn im Dateimanager anzuzeigen.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>No single item selected</source>
        <translation>Kein einzelnes Objekt ausgewählt</translation>
    </message>
</context>
<context>
    <name>TQPreferencesAppearanceViewController</name>
    <message>
        <location filename="../src/ui/preferences/TQPreferencesAppearanceViewController.cpp" line="+23"/>
        <source>Follow the Desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/TQPreferencesAppearanceViewController.ui" line="+9"/>
        <source>&amp;Colours:</source>
        <translation>&amp;Farben:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dawnly&apos;s windows use the desktop&apos;s style and icons; here you can give them light or dark colours of their own.</source>
        <translation>Die Fenster von Dawnly verwenden Stil und Symbole des Desktops; hier können Sie ihnen eigene helle oder dunkle Farben geben.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/TQPreferencesAppearanceViewController.h" line="+25"/>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
</context>
<context>
    <name>TQPreferencesGeneralViewController</name>
    <message>
        <location filename="../src/ui/preferences/TQPreferencesGeneralViewController.ui" line="+9"/>
        <source>&amp;Start login items with Dawnly</source>
        <translation>Anmeldeobjekte mit Dawnly &amp;starten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>When this is off, the autostart list starts your items again and Dawnly does not start at login.</source>
        <translation>Ist dies aus, startet die Autostart-Liste Ihre Objekte wieder, und Dawnly startet nicht bei der Anmeldung.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Quit after opening the login items</source>
        <translation>Nach dem Öffnen der Anmeldeobjekte &amp;beenden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Quit &amp;delay:</source>
        <translation>&amp;Verzögerung beim Beenden:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Dawnly stays open when something needs you: a new autostart entry, an item that failed to open, or a click or key press in one of its windows.</source>
        <translation>Dawnly bleibt offen, wenn etwas Sie braucht: ein neuer Autostart-Eintrag, ein Objekt, das sich nicht öffnen ließ, oder ein Klick oder Tastendruck in einem seiner Fenster.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Show the &amp;welcome window when Dawnly starts</source>
        <translation>Das &amp;Willkommensfenster beim Start von Dawnly zeigen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Ask Again Before Every Change</source>
        <translation>Vor jeder Änderung wieder &amp;fragen</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Questions you answered with &quot;Don&apos;t ask again&quot; are asked again.</source>
        <translation>Fragen, die Sie mit „Nicht mehr fragen“ beantwortet haben, werden wieder gestellt.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/TQPreferencesGeneralViewController.cpp" line="+107"/>
        <source>Use Dawnly&apos;s &amp;GNOME Shell extension</source>
        <translation>&amp;GNOME-Shell-Erweiterung von Dawnly verwenden</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>In GNOME&apos;s Wayland session only GNOME Shell can minimise another program&apos;s windows or say which keys are held; the extension does both for Dawnly.</source>
        <translation>In der Wayland-Sitzung von GNOME kann nur GNOME Shell die Fenster eines anderen Programms minimieren oder sagen, welche Tasten gedrückt sind; die Erweiterung tut beides für Dawnly.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turning it on installs it for you; GNOME Shell loads it at your next login.</source>
        <translation>Beim Einschalten wird sie für Sie installiert; GNOME Shell lädt sie bei Ihrer nächsten Anmeldung.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/TQPreferencesGeneralViewController.h" line="+41"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>TQPreferencesIgnoredItemsViewController</name>
    <message>
        <location filename="../src/ui/preferences/TQPreferencesIgnoredItemsViewController.ui" line="+9"/>
        <source>The autostart list keeps starting these items, and Dawnly does not ask about them. Drag items here to ignore them, or drag them to Dawnly&apos;s list.</source>
        <translation>Die Autostart-Liste startet diese Objekte weiter, und Dawnly fragt nicht nach ihnen. Ziehen Sie Objekte hierher, um sie zu ignorieren, oder in die Liste von Dawnly.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ignored items</source>
        <translation>Ignorierte Objekte</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/TQPreferencesIgnoredItemsViewController.cpp" line="+50"/>
        <source>No ignored items.
Autostart entries you leave to the autostart list appear here.</source>
        <translation>Keine ignorierten Objekte.
Autostart-Einträge, die Sie der Autostart-Liste überlassen, erscheinen hier.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/TQPreferencesIgnoredItemsViewController.h" line="+31"/>
        <source>Ignored Items</source>
        <translation>Ignorierte Objekte</translation>
    </message>
</context>
<context>
    <name>TQRemoveCommand</name>
    <message>
        <location filename="../src/cli/TQRemoveCommand.cpp" line="+10"/>
        <source>Removes items from the list, named by position (as `dawnly list` shows it) or by name.</source>
        <translation>Entfernt Objekte aus der Liste, genannt nach Position (wie `dawnly list` sie zeigt) oder Name.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name at least one item to remove.</source>
        <translation>Nennen Sie mindestens ein zu entfernendes Objekt.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The items were not removed.</source>
        <translation>Die Objekte wurden nicht entfernt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>removed: %1</source>
        <translation>entfernt: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/TQRemoveCommand.h" line="+14"/>
        <source>ITEM...</source>
        <translation>OBJEKT...</translation>
    </message>
</context>
<context>
    <name>TQRunCommand</name>
    <message>
        <location filename="../src/cli/TQRunCommand.cpp" line="+80"/>
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>started</source>
        <translation>gestartet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>started (%1)</source>
        <translation>gestartet (%1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>the tray</source>
        <translation>die Statusleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the network</source>
        <translation>das Netzwerk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>waited %1 s</source>
        <translation>%1 s gewartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 did not come within %2 s</source>
        <translation>%1 kam nicht innerhalb von %2 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing tells about %1, so no wait</source>
        <translation>nichts gibt Auskunft über %1, also kein Warten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>waited %1 s for %2</source>
        <translation>%1 s auf %2 gewartet</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Waits until each started program has ended or has run for %1 seconds, then shows the run as &quot;dawnly log&quot; does, with how each program ended.</source>
        <translation>Wartet, bis jedes gestartete Programm beendet ist oder %1 Sekunden gelaufen ist, und zeigt dann den Durchlauf wie &quot;dawnly log&quot;, mit dem Ende jedes Programms.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Runs the items once, exactly as at login, and reports what each did: started, skipped and why, or failed. Exits with 1 when an item failed.</source>
        <translation>Führt die Objekte einmal aus, genau wie bei der Anmeldung, und meldet, was jedes tat: gestartet, übersprungen und warum, oder fehlgeschlagen. Endet mit 1, wenn ein Objekt fehlschlug.</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+7"/>
        <source>Could not read the items from the store.</source>
        <translation>Die Objekte konnten nicht aus dem Datenspeicher gelesen werden.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The debugging options prevent the login run; nothing was opened.</source>
        <translation>Die Debugging-Optionen verhindern den Anmeldedurchlauf; es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No items.</source>
        <translation>Keine Objekte.</translation>
    </message>
</context>
<context>
    <name>TQRunningApplication</name>
    <message>
        <location filename="../src/cli/TQRunningApplication.cpp" line="+62"/>
        <source>dawnly %1: Dawnly ended before it answered; the change may have been made (dawnly list shows what is stored).</source>
        <translation>dawnly %1: Dawnly wurde beendet, bevor es antwortete; die Änderung wurde vielleicht schon vorgenommen (dawnly list zeigt, was gespeichert ist).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dawnly %1: the running Dawnly did not carry out the command: %2</source>
        <translation>dawnly %1: Das laufende Dawnly hat den Befehl nicht ausgeführt: %2</translation>
    </message>
</context>
<context>
    <name>TQScheduleRuleViewController</name>
    <message>
        <location filename="../src/ui/inspector/TQScheduleRuleViewController.cpp" line="+22"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday to Friday</source>
        <translation>Montag bis Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday and Sunday</source>
        <translation>Samstag und Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Rule %1</source>
        <translation>Regel %1</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQScheduleRuleViewController.ui" line="+37"/>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQScheduleRuleViewController.cpp" line="+1"/>
        <source>Days of rule %1</source>
        <translation>Tage der Regel %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of rule %1</source>
        <translation>Beginn der Regel %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of rule %1</source>
        <translation>Ende der Regel %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a rule after rule %1</source>
        <translation>Nach Regel %1 eine Regel hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete rule %1</source>
        <translation>Regel %1 löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a rule after this one</source>
        <translation>Nach dieser Regel eine Regel hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete this rule</source>
        <translation>Diese Regel löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items may open from this time on</source>
        <translation>Objekte dürfen ab dieser Zeit öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items may open until this time, included</source>
        <translation>Objekte dürfen bis einschließlich dieser Zeit öffnen</translation>
    </message>
</context>
<context>
    <name>TQScheduledConditionViewController</name>
    <message>
        <location filename="../src/ui/inspector/TQScheduledConditionViewController.ui" line="+21"/>
        <source>Opens at login only at these times:</source>
        <translation>Öffnet bei der Anmeldung nur zu diesen Zeiten:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Schedule rules</source>
        <translation>Regeln des Zeitplans</translation>
    </message>
</context>
<context>
    <name>TQSessionConditionViewController</name>
    <message>
        <location filename="../src/ui/inspector/TQSessionConditionViewController.cpp" line="+51"/>
        <source>on mains power</source>
        <translation>am Netzstrom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on battery</source>
        <translation>auf Akku</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQSessionConditionViewController.ui" line="+40"/>
        <source>Items &amp;open:</source>
        <translation>Objekte &amp;öffnen:</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQSessionConditionViewController.cpp" line="+1"/>
        <source>when online</source>
        <translation>wenn online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on one of these Wi-Fi networks</source>
        <translation>in einem dieser WLANs</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQSessionConditionViewController.ui" line="+58"/>
        <source>Home, Office</source>
        <translation>Zuhause, Büro</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The Wi-Fi networks&apos; names, separated by commas.</source>
        <translation>Die Namen der WLANs, durch Kommas getrennt.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Items o&amp;pen:</source>
        <translation>Objekte ö&amp;ffnen:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Networks:</source>
        <translation>Net&amp;ze:</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQSessionConditionViewController.cpp" line="+1"/>
        <source>in any session</source>
        <translation>in jeder Sitzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in an X11 session</source>
        <translation>in einer X11-Sitzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in a Wayland session</source>
        <translation>in einer Wayland-Sitzung</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQSessionConditionViewController.ui" line="+65"/>
        <source>any desktop</source>
        <translation>jede Arbeitsumgebung</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>A desktop&apos;s name as XDG_CURRENT_DESKTOP gives it, e.g. KDE or GNOME.</source>
        <translation>Der Name einer Arbeitsumgebung, wie XDG_CURRENT_DESKTOP ihn nennt, z. B. KDE oder GNOME.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Items op&amp;en:</source>
        <translation>Objekte öff&amp;nen:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Desktop:</source>
        <translation>&amp;Arbeitsumgebung:</translation>
    </message>
    <message>
        <location filename="../src/ui/inspector/TQSessionConditionViewController.cpp" line="+16"/>
        <source>Now it allows its items to open.</source>
        <translation>Jetzt erlaubt sie ihren Objekten zu öffnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now it keeps its items from opening: %1.</source>
        <translation>Jetzt hält sie ihre Objekte vom Öffnen ab: %1.</translation>
    </message>
</context>
<context>
    <name>TQSetupDocument</name>
    <message>
        <location filename="../src/cli/TQSetupDocument.cpp" line="+74"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; must be text</source>
        <translation>„%1“ muss Text sein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; holds control characters or is too long</source>
        <translation>„%1“ enthält Steuerzeichen oder ist zu lang</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; must be a path</source>
        <translation>„%1“ muss ein Pfad sein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the path &quot;%1&quot; holds control characters or is too long</source>
        <translation>der Pfad „%1“ enthält Steuerzeichen oder ist zu lang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the path %1 is neither a full path nor one under ~/</source>
        <translation>der Pfad %1 ist weder ein vollständiger Pfad noch einer unter ~/</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the path %1 climbs out of its folder with &quot;..&quot;</source>
        <translation>der Pfad %1 verlässt mit „..“ seinen Ordner</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; must be a list of at most %2 texts</source>
        <translation>„%1“ muss eine Liste von höchstens %2 Texten sein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; must hold texts without NUL characters</source>
        <translation>„%1“ muss Texte ohne NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; must be a whole number from %2 to %3</source>
        <translation>„%1“ muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>an item must be an object</source>
        <translation>ein Objekt muss ein JSON-Objekt sein</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;mode&quot; must be shown, hidden or disabled</source>
        <translation>„mode“ muss shown, hidden oder disabled sein</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;waits&quot; holds tray or network, not &quot;%1&quot;</source>
        <translation>„waits“ enthält tray oder network, nicht „%1“</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;environment&quot; must be an object of at most %1 variables</source>
        <translation>„environment“ muss ein JSON-Objekt mit höchstens %1 Variablen sein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the variable &quot;%1&quot; is no NAME with a text value</source>
        <translation>die Variable „%1“ ist kein NAME mit einem Textwert</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a condition needs a name</source>
        <translation>eine Bedingung braucht einen Namen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;rules&quot; must list from 1 to %1 rules</source>
        <translation>„rules“ muss 1 bis %1 Regeln auflisten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a %1 condition has one rule</source>
        <translation>eine Bedingung der Art %1 hat eine Regel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a key rule names Ctrl, Alt, Shift or Super and whether it is held</source>
        <translation>eine Tastenregel nennt Ctrl, Alt, Shift oder Super und ob sie gehalten wird</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a schedule rule has &quot;days&quot;, &quot;from&quot; and &quot;to&quot; (HH:MM)</source>
        <translation>eine Zeitplanregel hat „days“, „from“ und „to“ (HH:MM)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a power rule is mains or battery</source>
        <translation>eine Stromregel ist mains oder battery</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a network rule is online or names Wi-Fi networks</source>
        <translation>eine Netzwerkregel ist online oder nennt WLAN-Netze</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a session rule is x11, wayland or any</source>
        <translation>eine Sitzungsregel ist x11, wayland oder any</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;type&quot; is schedule, key, power, network or session</source>
        <translation>„type“ ist schedule, key, power, network oder session</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>it is larger than %1 MiB, more than any setup</source>
        <translation>es ist größer als %1 MiB, mehr als jede Einrichtung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it nests deeper than a setup does</source>
        <translation>es ist tiefer verschachtelt als eine Einrichtung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is no JSON document (%1 at byte %2)</source>
        <translation>es ist kein JSON-Dokument (%1 bei Byte %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is no Dawnly setup (&quot;format&quot; is not &quot;%1&quot;)</source>
        <translation>es ist keine Dawnly-Einrichtung („format“ ist nicht „%1“)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;version&quot; must be a whole number</source>
        <translation>„version“ muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it was written by a newer Dawnly (format version %1); this one reads version %2</source>
        <translation>es wurde von einem neueren Dawnly geschrieben (Formatversion %1); dieses liest Version %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; must be a list of at most %2 entries</source>
        <translation>„%1“ muss eine Liste von höchstens %2 Einträgen sein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>condition %1</source>
        <translation>Bedingung %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>item %1</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ignored item %1</source>
        <translation>ignoriertes Objekt %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; must be true or false</source>
        <translation>„%1“ muss true oder false sein</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the condition &quot;%1&quot; is given twice</source>
        <translation>die Bedingung „%1“ ist zweimal angegeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the item %1 is given twice</source>
        <translation>das Objekt %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the item %1 names the condition &quot;%2&quot;, which the setup does not have</source>
        <translation>das Objekt %1 nennt die Bedingung „%2“, die die Einrichtung nicht hat</translation>
    </message>
</context>
<context>
    <name>TQSetupImport</name>
    <message>
        <location filename="../src/cli/TQSetupImport.cpp" line="+76"/>
        <source>The setup was not imported.</source>
        <translation>Die Einrichtung wurde nicht importiert.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>%1 could not be added.</source>
        <translation>%1 konnte nicht hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>TQStrings</name>
    <message>
        <location filename="../src/core/TQStrings.cpp" line="+16"/>
        <location line="+14"/>
        <source>Ignored Items</source>
        <translation>Ignorierte Objekte</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Application Items</source>
        <translation>Dawnly-Objekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl key</source>
        <translation>Strg-Taste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt key</source>
        <translation>Alt-Taste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift key</source>
        <translation>Umschalttaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Super key</source>
        <translation>Super-Taste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Items Inspector</source>
        <translation>Objektinspektor einblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Items Inspector</source>
        <translation>Objektinspektor ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Autostart Items</source>
        <translation>Autostart-Einträge einblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Autostart Items</source>
        <translation>Autostart-Einträge ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show All Errors</source>
        <translation>Alle Fehler einblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide All Errors</source>
        <translation>Alle Fehler ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+95"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>New Items</source>
        <translation>Neue Einträge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag Items Here!</source>
        <translation>Objekte hierher ziehen!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop To Import!</source>
        <translation>Zum Importieren loslassen!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Item</source>
        <translation>Objekt hinzufügen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Add %n Items</source>
        <translation>
            <numerusform>%n Objekt hinzufügen</numerusform>
            <numerusform>%n Objekte hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Item</source>
        <translation>Objekt löschen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <location line="+35"/>
        <source>Delete %n Items</source>
        <translation>
            <numerusform>%n Objekt löschen</numerusform>
            <numerusform>%n Objekte löschen</numerusform>
        </translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Reorder Item</source>
        <translation>Objekt umordnen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Reorder %n Items</source>
        <translation>
            <numerusform>%n Objekt umordnen</numerusform>
            <numerusform>%n Objekte umordnen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Item To Autostart</source>
        <translation>Objekt in den Autostart verschieben</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Move %n Items To Autostart</source>
        <translation>
            <numerusform>%n Objekt in den Autostart verschieben</numerusform>
            <numerusform>%n Objekte in den Autostart verschieben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Startup Mode</source>
        <translation>Startmodus ändern</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Change Startup Mode For %n Items</source>
        <translation>
            <numerusform>Startmodus für %n Objekt ändern</numerusform>
            <numerusform>Startmodus für %n Objekte ändern</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Condition</source>
        <translation>Bedingung ändern</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Change Condition For %n Items</source>
        <translation>
            <numerusform>Bedingung für %n Objekt ändern</numerusform>
            <numerusform>Bedingung für %n Objekte ändern</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Ignored Item To Items</source>
        <translation>Ignoriertes Objekt zu den Objekten verschieben</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Move %n Ignored Items To Items</source>
        <translation>
            <numerusform>%n ignoriertes Objekt zu den Objekten verschieben</numerusform>
            <numerusform>%n ignorierte Objekte zu den Objekten verschieben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Ignore Item</source>
        <translation>Ignoriertes Objekt hinzufügen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Add %n Ignored Items</source>
        <translation>
            <numerusform>%n ignoriertes Objekt hinzufügen</numerusform>
            <numerusform>%n ignorierte Objekte hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Ignored Item</source>
        <translation>Ignoriertes Objekt löschen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Delete %n Ignored Items</source>
        <translation>
            <numerusform>%n ignoriertes Objekt löschen</numerusform>
            <numerusform>%n ignorierte Objekte löschen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Item To Ignored Items</source>
        <translation>Objekt zu den ignorierten Objekten verschieben</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Move %n Items To Ignored Items</source>
        <translation>
            <numerusform>%n Objekt zu den ignorierten Objekten verschieben</numerusform>
            <numerusform>%n Objekte zu den ignorierten Objekten verschieben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Item</source>
        <translation>Objekt importieren</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <location line="+41"/>
        <source>Import %n Items</source>
        <translation>
            <numerusform>%n Objekt importieren</numerusform>
            <numerusform>%n Objekte importieren</numerusform>
        </translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Mark Item As Ignored</source>
        <translation>Objekt als ignoriert markieren</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Mark %n Items As Ignored</source>
        <translation>
            <numerusform>%n Objekt als ignoriert markieren</numerusform>
            <numerusform>%n Objekte als ignoriert markieren</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Condition</source>
        <translation>Bedingung hinzufügen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Add %n Conditions</source>
        <translation>
            <numerusform>%n Bedingung hinzufügen</numerusform>
            <numerusform>%n Bedingungen hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Condition</source>
        <translation>Bedingung löschen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <location line="+32"/>
        <source>Delete %n Conditions</source>
        <translation>
            <numerusform>%n Bedingung löschen</numerusform>
            <numerusform>%n Bedingungen löschen</numerusform>
        </translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Reorder Condition</source>
        <translation>Bedingung umordnen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Reorder %n Conditions</source>
        <translation>
            <numerusform>%n Bedingung umordnen</numerusform>
            <numerusform>%n Bedingungen umordnen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename Condition</source>
        <translation>Bedingung umbenennen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Renamed %n Conditions</source>
        <translation>
            <numerusform>%n Bedingung umbenannt</numerusform>
            <numerusform>%n Bedingungen umbenannt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Schedule</source>
        <translation>Zeitplan hinzufügen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Add %n Schedules</source>
        <translation>
            <numerusform>%n Zeitplan hinzufügen</numerusform>
            <numerusform>%n Zeitpläne hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Schedule</source>
        <translation>Zeitplan löschen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Delete %n Schedules</source>
        <translation>
            <numerusform>%n Zeitplan löschen</numerusform>
            <numerusform>%n Zeitpläne löschen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Schedule Day</source>
        <translation>Tag des Zeitplans ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Schedule From Time</source>
        <translation>Anfangszeit des Zeitplans ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Schedule To Time</source>
        <translation>Endzeit des Zeitplans ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Hotkey</source>
        <translation>Taste ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Hotkey Status</source>
        <translation>Tastenzustand ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Delay</source>
        <translation>Verzögerung ändern</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Change Delay For %n Items</source>
        <translation>
            <numerusform>Verzögerung für %n Objekt ändern</numerusform>
            <numerusform>Verzögerung für %n Objekte ändern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Change Waits For %n Items</source>
        <translation>
            <numerusform>Wartezeiten für %n Objekt ändern</numerusform>
            <numerusform>Wartezeiten für %n Objekte ändern</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Arguments</source>
        <translation>Argumente ändern</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Change Arguments For %n Items</source>
        <translation>
            <numerusform>Argumente für %n Objekt ändern</numerusform>
            <numerusform>Argumente für %n Objekte ändern</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Environment</source>
        <translation>Variablen ändern</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Change Environment For %n Items</source>
        <translation>
            <numerusform>Variablen für %n Objekt ändern</numerusform>
            <numerusform>Variablen für %n Objekte ändern</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Working Folder</source>
        <translation>Arbeitsordner ändern</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Change Working Folder For %n Items</source>
        <translation>
            <numerusform>Arbeitsordner für %n Objekt ändern</numerusform>
            <numerusform>Arbeitsordner für %n Objekte ändern</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Launch Settings</source>
        <translation>Starteinstellungen ändern</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Change Launch Settings For %n Items</source>
        <translation>
            <numerusform>Starteinstellungen für %n Objekt ändern</numerusform>
            <numerusform>Starteinstellungen für %n Objekte ändern</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Setup</source>
        <translation>Einrichtung importieren</translation>
    </message>
    <message numerus="yes">
        <location line="+40"/>
        <source>%n Items</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Change Waits</source>
        <translation>Wartezeiten ändern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Change Power Rule</source>
        <translation>Stromregel ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Network Rule</source>
        <translation>Netzwerkregel ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Session Rule</source>
        <translation>Sitzungsregel ändern</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+9"/>
        <source>Delete Selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Move Selection to Ignored</source>
        <translation>Auswahl zu den ignorierten verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move %1 to Ignored</source>
        <translation>%1 zu den ignorierten verschieben</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Move %n Items to Ignored</source>
        <translation>
            <numerusform>%n Objekt zu den ignorierten verschieben</numerusform>
            <numerusform>%n Objekte zu den ignorierten verschieben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move Selection to Autostart</source>
        <translation>Auswahl in den Autostart verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move %1 to Autostart</source>
        <translation>%1 in den Autostart verschieben</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Move %n Items to Autostart</source>
        <translation>
            <numerusform>%n Objekt in den Autostart verschieben</numerusform>
            <numerusform>%n Objekte in den Autostart verschieben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Selection From Autostart</source>
        <translation>Auswahl aus dem Autostart löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1 From Autostart</source>
        <translation>%1 aus dem Autostart löschen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Delete %n Items From Autostart</source>
        <translation>
            <numerusform>%n Objekt aus dem Autostart löschen</numerusform>
            <numerusform>%n Objekte aus dem Autostart löschen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Selection</source>
        <translation>Auswahl importieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mark Selection as Ignored</source>
        <translation>Auswahl als ignoriert markieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark %1 as Ignored</source>
        <translation>%1 als ignoriert markieren</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Mark %n Items as Ignored</source>
        <translation>
            <numerusform>%n Objekt als ignoriert markieren</numerusform>
            <numerusform>%n Objekte als ignoriert markieren</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move to Application Items</source>
        <translation>Zu den Anwendungsobjekten verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move %1 to Application Items</source>
        <translation>%1 zu den Anwendungsobjekten verschieben</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Move %n Items to Application Items</source>
        <translation>
            <numerusform>%n Objekt zu den Anwendungsobjekten verschieben</numerusform>
            <numerusform>%n Objekte zu den Anwendungsobjekten verschieben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Selection From Ignored Items</source>
        <translation>Auswahl aus den ignorierten Objekten entfernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1 From Ignored Items</source>
        <translation>%1 aus den ignorierten Objekten entfernen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Remove %n Items From Ignored Items</source>
        <translation>
            <numerusform>%n Objekt aus den ignorierten Objekten entfernen</numerusform>
            <numerusform>%n Objekte aus den ignorierten Objekten entfernen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Item Selected</source>
        <translation>Kein Objekt ausgewählt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select items in main window to assign conditions.</source>
        <translation>Wählen Sie im Hauptfenster Objekte aus, um ihnen Bedingungen zuzuweisen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 will start only if all of the checked conditions allow:</source>
        <translation>%1 startet nur, wenn alle angekreuzten Bedingungen es erlauben:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected items will start only if all of the checked conditions allow:</source>
        <translation>Die ausgewählten Objekte starten nur, wenn alle angekreuzten Bedingungen es erlauben:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was either deleted or moved!</source>
        <translation>%1 wurde gelöscht oder verschoben!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Immediately</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After 1 second</source>
        <translation>Nach 1 Sekunde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After %1 seconds</source>
        <translation>Nach %1 Sekunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After 1 minute</source>
        <translation>Nach 1 Minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After %1 minutes</source>
        <translation>Nach %1 Minuten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After 1 hour</source>
        <translation>Nach 1 Stunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After %1 hours</source>
        <translation>Nach %1 Stunden</translation>
    </message>
</context>
<context>
    <name>TQSystemCommand</name>
    <message>
        <location filename="../src/cli/TQSystemCommand.cpp" line="+84"/>
        <source>not a valid application entry: %1</source>
        <translation>kein gültiger Programmeintrag: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dawnly itself</source>
        <translation>Dawnly selbst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ignored</source>
        <translation>ignoriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>started by Dawnly</source>
        <translation>von Dawnly gestartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Started more than once at login:</source>
        <translation>Bei der Anmeldung mehrfach gestartet:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Dawnly itself is not in the autostart list.</source>
        <translation>Dawnly selbst ist nicht in der Autostart-Liste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries.</source>
        <translation>Keine Einträge.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>System-wide entries:</source>
        <translation>Systemweite Einträge:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries inside sandboxes, which no session starts:</source>
        <translation>Einträge in Sandboxen, die keine Sitzung startet:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is a system-wide entry: Dawnly does not ask about those, so there is nothing to ignore.</source>
        <translation>„%1“ ist ein systemweiter Eintrag: Nach solchen fragt Dawnly nicht, also gibt es nichts zu ignorieren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; cannot be taken over: %2.</source>
        <translation>„%1“ kann nicht übernommen werden: %2.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&quot;%1&quot; cannot be imported: %2.</source>
        <translation>„%1“ kann nicht importiert werden: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is not a new entry: %2.</source>
        <translation>„%1“ ist kein neuer Eintrag: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>skipped: %1 (%2)</source>
        <translation>übersprungen: %1 (%2)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>No new entries.</source>
        <translation>Keine neuen Einträge.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The decisions were not applied.</source>
        <translation>Die Entscheidungen wurden nicht umgesetzt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ignored: %1</source>
        <translation>ignoriert: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>imported: %1</source>
        <translation>importiert: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shows the autostart list as Dawnly sees it: Dawnly itself, ignored entries, entries Dawnly starts, and new entries waiting for a decision; then the system-wide entries of $XDG_CONFIG_DIRS/autostart with what the session does with each, the entries left inside Flatpak and Snap sandboxes, which no session starts, and every program started more than once at login (two entries, an entry and a systemd user unit, an entry and an item) or written back by its program after Dawnly hid it. --import or --ignore decide for the named new entries; --import NAME of a system-wide entry takes it over (a hidden user entry of the same name keeps the session from starting it; releasing the item hands it back), of an entry inside a sandbox makes it an item; --all imports every valid new entry. Invalid entries and the desktop&apos;s own parts are shown with the reason and never imported.</source>
        <translation>Zeigt die Autostart-Liste, wie Dawnly sie sieht: Dawnly selbst, ignorierte Einträge, Einträge, die Dawnly startet, und neue Einträge, die auf eine Entscheidung warten; danach die systemweiten Einträge aus $XDG_CONFIG_DIRS/autostart mit dem, was die Sitzung mit jedem tut, die in Flatpak- und Snap-Sandboxen liegenden Einträge, die keine Sitzung startet, und jedes Programm, das bei der Anmeldung mehrfach gestartet wird (zwei Einträge, ein Eintrag und eine systemd-Benutzer-Unit, ein Eintrag und ein Objekt), und jeden Eintrag, den sein Programm neu geschrieben hat, nachdem Dawnly ihn verborgen hatte. --import oder --ignore entscheiden über die genannten neuen Einträge; --import NAME übernimmt einen systemweiten Eintrag (ein verborgener Benutzereintrag gleichen Namens hält die Sitzung davon ab, ihn zu starten; Freigeben des Objekts gibt ihn zurück) und macht einen Eintrag in einer Sandbox zu einem Objekt; --all importiert jeden gültigen neuen Eintrag. Ungültige Einträge und die eigenen Teile der Arbeitsumgebung werden mit dem Grund gezeigt und nie importiert.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Moves the named new entries, or takes the named system-wide entries over, into Dawnly&apos;s list.</source>
        <translation>Übernimmt die genannten neuen oder systemweiten Einträge in Dawnlys Liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leaves the named new entries to the session and stops asking about them.</source>
        <translation>Überlässt die genannten neuen Einträge der Sitzung und fragt nicht mehr nach ihnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves every valid new entry into Dawnly&apos;s list and reports the invalid ones.</source>
        <translation>Verschiebt jeden gültigen neuen Eintrag in die Liste von Dawnly und meldet die ungültigen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--all takes no names.</source>
        <translation>--all nimmt keine Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name the entries to decide for.</source>
        <translation>Nennen Sie die Einträge, für die entschieden werden soll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Names need --import or --ignore.</source>
        <translation>Namen brauchen --import oder --ignore.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The debugging options prevent reading the autostart list.</source>
        <translation>Die Debugging-Optionen verhindern das Lesen der Autostart-Liste.</translation>
    </message>
    <message>
        <location filename="../src/cli/TQSystemCommand.h" line="+13"/>
        <source>NAME...</source>
        <translation>NAME...</translation>
    </message>
</context>
<context>
    <name>TQSystemItemsEmptyViewController</name>
    <message>
        <location filename="../src/ui/systemitems/TQSystemItemsEmptyViewController.ui" line="+34"/>
        <source>Nothing to Decide</source>
        <translation>Nichts zu entscheiden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>When another program adds an entry to the autostart list, it shows here, and you choose whether Dawnly opens it or the session does.</source>
        <translation>Wenn ein anderes Programm einen Eintrag zur Autostart-Liste hinzufügt, erscheint er hier, und Sie wählen, ob Dawnly ihn öffnet oder die Sitzung.</translation>
    </message>
</context>
<context>
    <name>TQSystemItemsListModel</name>
    <message>
        <location filename="../src/ui/systemitems/TQSystemItemsListModel.cpp" line="+47"/>
        <source>System-wide Entries</source>
        <translation>Systemweite Einträge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside Sandboxes</source>
        <translation>In Sandboxen</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot be imported: %1</source>
        <translation>Kann nicht importiert werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File missing: %1</source>
        <translation>Datei fehlt: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The session starts it for every user</source>
        <translation>Die Sitzung startet ihn für jeden Benutzer</translation>
    </message>
</context>
<context>
    <name>TQSystemItemsProvider</name>
    <message>
        <location filename="../src/system/TQSystemItemsProvider.cpp" line="+112"/>
        <source>Failed reading item data for %1 login items!</source>
        <translation>Die Daten der Anmeldeobjekte von %1 konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem reading items from autostart list %1.</source>
        <translation>Beim Lesen der Objekte aus der Autostart-Liste %1 trat ein Problem auf.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Failed retrieving path for login item %1!</source>
        <translation>Der Pfad des Anmeldeobjekts %1 konnte nicht ermittelt werden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem extracting path name from autostart list %1, error code returned was %2.</source>
        <translation>Beim Ermitteln des Pfads aus der Autostart-Liste %1 trat ein Problem auf, der Fehlercode war %2.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>not started by this session</source>
        <translation>wird von dieser Sitzung nicht gestartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a desktop entry</source>
        <translation>kein Desktop-Eintrag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a dangling link</source>
        <translation>eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>larger than %1 KiB</source>
        <translation>größer als %1 KiB</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Failed adding %1 to startup items!</source>
        <translation>%1 konnte nicht zur Autostart-Liste hinzugefügt werden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem inserting item to autostart list %1.</source>
        <translation>Beim Einfügen des Objekts in die Autostart-Liste %1 trat ein Problem auf.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Failed removing %1 from startup items!</source>
        <translation>%1 konnte nicht aus der Autostart-Liste entfernt werden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem removing item from autostart list %1. Error code was %2.</source>
        <translation>Beim Entfernen des Objekts aus der Autostart-Liste %1 trat ein Problem auf. Der Fehlercode war %2.</translation>
    </message>
</context>
<context>
    <name>TQSystemItemsViewController</name>
    <message>
        <location filename="../src/ui/systemitems/TQSystemItemsViewController.ui" line="+16"/>
        <source>Autostart entries</source>
        <translation>Autostart-Einträge</translation>
    </message>
    <message>
        <location filename="../src/ui/systemitems/TQSystemItemsViewController.cpp" line="+98"/>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave the selected new entries to the session</source>
        <translation>Die ausgewählten neuen Einträge der Sitzung überlassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Let Dawnly open the selected entries at login</source>
        <translation>Die ausgewählten Einträge bei der Anmeldung von Dawnly öffnen lassen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Every entry of the autostart list is decided: Dawnly opens it or leaves it to the session.</source>
        <translation>Für jeden Eintrag der Autostart-Liste ist entschieden: Dawnly öffnet ihn oder überlässt ihn der Sitzung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other programs added these entries to the autostart list. Import them to open them with Dawnly, or ignore them to leave them to the session.</source>
        <translation>Andere Programme haben diese Einträge zur Autostart-Liste hinzugefügt. Importieren Sie sie, damit Dawnly sie öffnet, oder ignorieren Sie sie, um sie der Sitzung zu überlassen.</translation>
    </message>
</context>
<context>
    <name>TQSystemItemsWindowController</name>
    <message>
        <location filename="../src/ui/systemitems/TQSystemItemsWindowController.cpp" line="+15"/>
        <source>Autostart Items</source>
        <translation>Autostart-Einträge</translation>
    </message>
</context>
<context>
    <name>TQSystemWideTexts</name>
    <message>
        <location filename="../src/engine/TQSystemWideTexts.cpp" line="+15"/>
        <source>the desktop&apos;s</source>
        <translation>der Arbeitsumgebung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>started by Dawnly</source>
        <translation>von Dawnly gestartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>overridden</source>
        <translation>ersetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not started</source>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not started by the session</source>
        <translation>nicht von der Sitzung gestartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>system-wide</source>
        <translation>systemweit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>part of the desktop: only this desktop starts it</source>
        <translation>Teil der Arbeitsumgebung: nur diese Arbeitsumgebung startet ihn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>part of the desktop (%1)</source>
        <translation>Teil der Arbeitsumgebung (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dawnly starts it through %1</source>
        <translation>Dawnly startet ihn über %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hidden from the session by %1</source>
        <translation>vor der Sitzung verborgen durch %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>turned off by the user&apos;s entry %1</source>
        <translation>ausgeschaltet durch den Benutzereintrag %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>replaced by the user&apos;s entry %1</source>
        <translation>ersetzt durch den Benutzereintrag %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inside the snap %1, where no session looks; import it to start it at login</source>
        <translation>im Snap %1, wo keine Sitzung nachsieht; importieren Sie ihn, um ihn bei der Anmeldung zu starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>inside the Flatpak sandbox of %1, where no session looks; import it to start it at login</source>
        <translation>in der Flatpak-Sandbox von %1, wo keine Sitzung nachsieht; importieren Sie ihn, um ihn bei der Anmeldung zu starten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it is part of the desktop, which starts it itself: %1</source>
        <translation>er ist Teil der Arbeitsumgebung, die ihn selbst startet: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dawnly starts it already</source>
        <translation>Dawnly startet ihn bereits</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the session does not start it: %1</source>
        <translation>die Sitzung startet ihn nicht: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>systemd user unit %1</source>
        <translation>systemd-Benutzer-Unit %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dawnly&apos;s item %1</source>
        <translation>Dawnlys Objekt %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>autostart entry %1</source>
        <translation>Autostart-Eintrag %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Started twice: also by %1</source>
        <translation>Doppelt gestartet: auch durch %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>re-added once</source>
        <translation>einmal neu hinzugefügt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>re-added %1 times</source>
        <translation>%1-mal neu hinzugefügt</translation>
    </message>
</context>
<context>
    <name>TQUndoStep</name>
    <message>
        <location filename="../src/engine/TQUndoStep.cpp" line="+42"/>
        <source>The change could not be completed.</source>
        <translation>Die Änderung konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>TQWelcomeWindowController</name>
    <message>
        <location filename="../src/ui/welcome/TQWelcomeWindowController.ui" line="+14"/>
        <location line="+6"/>
        <source>Welcome to Dawnly</source>
        <translation>Willkommen bei Dawnly</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dawnly opens your login items one after another when you log in: each shown, hidden or not at all, and only when its conditions allow it (days and hours, or a key held down). Enable it to let Dawnly take over the autostart list; you decide about each entry other programs add there.</source>
        <translation>Dawnly öffnet Ihre Anmeldeobjekte nacheinander, wenn Sie sich anmelden: jedes sichtbar, versteckt oder gar nicht, und nur, wenn seine Bedingungen es erlauben (Tage und Uhrzeiten oder eine gedrückte Taste). Aktivieren Sie es, damit Dawnly die Autostart-Liste übernimmt; über jeden Eintrag, den andere Programme dort hinzufügen, entscheiden Sie.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Start login items with Dawnly</source>
        <translation>Anmeldeobjekte mit Dawnly &amp;starten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&lt;b&gt;News&lt;/b&gt;</source>
        <translation>&lt;b&gt;Neuigkeiten&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>News</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Show this &amp;window when Dawnly starts</source>
        <translation>Dieses &amp;Fenster beim Start von Dawnly zeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/welcome/TQWelcomeWindowController.cpp" line="+83"/>
        <source>Hide News</source>
        <translation>Neuigkeiten ausblenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show News</source>
        <translation>Neuigkeiten zeigen</translation>
    </message>
</context>
<context>
    <name>TQWriterLock</name>
    <message>
        <location filename="../src/system/TQWriterLock.cpp" line="+63"/>
        <source>Cannot write to %1.</source>
        <translation>In %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not open the lock file %1.</source>
        <translation>Die Sperrdatei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Another Dawnly process (%1) is changing your items.</source>
        <translation>Ein anderer Dawnly-Prozess (%1) ändert gerade Ihre Objekte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another Dawnly process is changing your items.</source>
        <translation>Ein anderer Dawnly-Prozess ändert gerade Ihre Objekte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not take the lock %1.</source>
        <translation>Die Sperre %1 konnte nicht gesetzt werden.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/app/windows/main.cpp" line="+39"/>
        <source>dawnly: Dawnly is running already, but it did not come forward: %1</source>
        <translation>dawnly: Dawnly läuft schon, kam aber nicht nach vorn: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+89"/>
        <source>dawnly: cannot start Dawnly&apos;s windows (%1): %2</source>
        <translation>dawnly: Die Fenster von Dawnly lassen sich nicht starten (%1): %2</translation>
    </message>
</context>
</TS>
