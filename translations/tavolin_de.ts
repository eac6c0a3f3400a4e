<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autostart</name>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>%1 konnte nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: the folder %1 cannot be made.</source>
        <translation>Tavolin kann nicht bei der Anmeldung starten: Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: %1</source>
        <translation>Tavolin kann nicht bei der Anmeldung starten: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tavolin is already running as a service, without a window, and rings this schedule&apos;s bells.</source>
        <translation>Tavolin läuft bereits als Dienst ohne Fenster und klingelt nach diesem Zeitplan.</translation>
    </message>
    <message>
        <source>Tavolin is already running without a window (tavolin --headless) and rings this schedule&apos;s bells.</source>
        <translation>Tavolin läuft bereits ohne Fenster (tavolin --headless) und klingelt nach diesem Zeitplan.</translation>
    </message>
    <message>
        <source>To edit the schedule here, stop the service first:</source>
        <translation>Um den Zeitplan hier zu bearbeiten, beenden Sie zuerst den Dienst:</translation>
    </message>
    <message>
        <source>To edit the schedule here, end that copy first.</source>
        <translation>Um den Zeitplan hier zu bearbeiten, beenden Sie zuerst das andere laufende Tavolin.</translation>
    </message>
    <message>
        <source>Tavolin is already running.</source>
        <translation>Tavolin läuft bereits.</translation>
    </message>
</context>
<context>
    <name>NetworkOutputDialog</name>
    <message>
        <source>Add Network Output</source>
        <translation>Netzwerkausgang hinzufügen</translation>
    </message>
    <message>
        <source>Change Network Output</source>
        <translation>Netzwerkausgang ändern</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Building B</source>
        <translation>Gebäude B</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>The multicast group the speakers listen to, 224.0.0.0 to 239.255.255.255</source>
        <translation>Die Multicast-Gruppe, auf die die Lautsprecher hören, 224.0.0.0 bis 239.255.255.255</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>&amp;Codec</source>
        <translation>&amp;Codec</translation>
    </message>
    <message>
        <source>&amp;Interface (optional)</source>
        <translation>&amp;Schnittstelle (optional)</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>the system&apos;s route</source>
        <translation>wie das System routet</translation>
    </message>
    <message>
        <source>The IPv4 address of this computer&apos;s network card to send from</source>
        <translation>Die IPv4-Adresse der Netzwerkkarte dieses Computers, über die gesendet wird</translation>
    </message>
    <message>
        <source>&amp;TTL</source>
        <translation>&amp;TTL</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>How many routers the sound may cross, 1 to 255</source>
        <translation>Über wie viele Router der Ton gehen darf, 1 bis 255</translation>
    </message>
    <message>
        <source>&amp;Delay (ms)</source>
        <translation>&amp;Verzögerung (ms)</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Verzögerung (ms)</translation>
    </message>
    <message>
        <source>The speakers&apos; own playout delay: sending starts that much earlier</source>
        <translation>Die eigene Wiedergabeverzögerung der Lautsprecher: Das Senden beginnt um so viel früher</translation>
    </message>
    <message>
        <source>Packet &amp;time (ms)</source>
        <translation>Paket&amp;dauer (ms)</translation>
    </message>
    <message>
        <source>Packet time (ms)</source>
        <translation>Paketdauer (ms)</translation>
    </message>
    <message>
        <source>The sound each packet carries, 10 to 40 ms</source>
        <translation>Wie viel Ton jedes Paket trägt, 10 bis 40 ms</translation>
    </message>
    <message>
        <source>Why the output cannot be taken</source>
        <translation>Warum der Ausgang nicht übernommen werden kann</translation>
    </message>
</context>
<context>
    <name>Outputs</name>
    <message>
        <source>%1 (network): %2</source>
        <extracomment>An output that is a network output and cannot be used: &quot;Building B (network): No route to 239.1.1.1&quot;</extracomment>
        <translation>%1 (Netzwerk): %2</translation>
    </message>
    <message>
        <source>%1 (network)</source>
        <extracomment>An output that is a network output: &quot;Building B (network)&quot;</extracomment>
        <translation>%1 (Netzwerk)</translation>
    </message>
</context>
<context>
    <name>TClockLabel</name>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Runs the schedule in &lt;file&gt; instead of the user&apos;s settings.xml.</source>
        <translation>Verwendet den Zeitplan aus &lt;Datei&gt; statt aus der settings.xml des Benutzers.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --config, as --help shows it: --config &lt;file&gt;</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Plays audio files at fixed times of day.</source>
        <translation>Spielt Audiodateien zu festen Uhrzeiten ab.</translation>
    </message>
    <message>
        <source>Runs the schedule without a window or a display.</source>
        <translation>Führt den Klingelplan ohne Fenster und ohne Bildschirm aus.</translation>
    </message>
    <message>
        <source>With --headless: serves the web page and API on &lt;address:port&gt;, such as 127.0.0.1:8640.</source>
        <translation>Mit --headless: stellt die Webseite und die API unter &lt;Adresse:Port&gt; bereit, etwa 127.0.0.1:8640.</translation>
    </message>
    <message>
        <source>address:port</source>
        <extracomment>The value of --listen, as --help shows it</extracomment>
        <translation>Adresse:Port</translation>
    </message>
    <message>
        <source>Serves HTTPS with the PEM certificate in &lt;file&gt;.</source>
        <translation>Stellt HTTPS mit dem PEM-Zertifikat aus &lt;Datei&gt; bereit.</translation>
    </message>
    <message>
        <source>The PEM private key of --tls-cert.</source>
        <translation>Der private PEM-Schlüssel zu --tls-cert.</translation>
    </message>
    <message>
        <source>With --listen: also answers requests that name the service &lt;name&gt; (its name in the school&apos;s DNS); may be given more than once.</source>
        <translation>Mit --listen: beantwortet auch Anfragen, die den Dienst &lt;Name&gt; nennen (sein Name im DNS der Schule); darf mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>Asks twice for the web page&apos;s password and stores its hash.</source>
        <translation>Fragt zweimal nach dem Passwort der Webseite und speichert seinen Hash.</translation>
    </message>
    <message>
        <source>Makes an API token called &lt;name&gt; and prints it once.</source>
        <translation>Erstellt ein API-Token namens &lt;Name&gt; und gibt es einmal aus.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --new-token and --revoke-token, as --help shows it</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Lists the API tokens.</source>
        <translation>Listet die API-Tokens auf.</translation>
    </message>
    <message>
        <source>Revokes the API token called &lt;name&gt;.</source>
        <translation>Widerruft das API-Token namens &lt;Name&gt;.</translation>
    </message>
    <message>
        <source>--listen serves the web page of a schedule that runs without a window: add --headless.</source>
        <translation>--listen stellt die Webseite eines Klingelplans bereit, der ohne Fenster läuft: --headless hinzufügen.</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>%1 is before the first day, %2.</source>
        <extracomment>%1 is the date typed, %2 the entry&apos;s first day</extracomment>
        <translation>%1 liegt vor dem ersten Tag, dem %2.</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2.</source>
        <extracomment>Under a calendar entry&apos;s dates; %1 and %2 are the same date written two ways</extracomment>
        <translation>Kein Datum: z. B. %1 oder %2.</translation>
    </message>
</context>
<context>
    <name>TEventFields</name>
    <message>
        <source>Clear</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Week Days</source>
        <translation>Montag bis Freitag</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Wochenende</translation>
    </message>
    <message>
        <source>Event Days</source>
        <translation>Wochentage</translation>
    </message>
    <message>
        <source>Choose audio file for this event</source>
        <translation>Audiodatei für dieses Ereignis auswählen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Event &amp;Time</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>Event &amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Audio File</source>
        <translation>&amp;Audiodatei</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.wma *.flac *.mp4);;All playable files (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;All files (*)</source>
        <translation>Audiodateien (*.wav *.mp3 *.wma *.flac *.mp4);;Alle abspielbaren Dateien (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TScheduleGrid</name>
    <message>
        <source>Act</source>
        <extracomment>The grid&apos;s first column: whether the event plays, failed or never rings</extracomment>
        <translation>Akt.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wird abgespielt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A weekday&apos;s box in the grid, as a screen reader says it: &quot;Monday: yes&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The grid&apos;s file cell of an event with outputs of its own: &quot;break.wav (Yard, Hall)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1
Plays on: %2</source>
        <translation>%1
Spielt auf: %2</translation>
    </message>
</context>
<context>
    <name>TTimeField</name>
    <message>
        <source>Not a time: type it as 8:10, 8:10:30, 8.10 or 0810.</source>
        <extracomment>Under the event&apos;s time, when what was typed there is no time of day</extracomment>
        <translation>Keine Uhrzeit: z. B. 8:10, 8:10:30, 8.10 oder 0810.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Default output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Audio device %1</source>
        <translation>Audiogerät %1</translation>
    </message>
    <message>
        <source>Error initializing audio device %1</source>
        <translation>Audiogerät %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Error initializing audio device %1: %2</source>
        <translation>Audiogerät %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>No sound output: %1</source>
        <translation>Keine Audioausgabe: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: %1</source>
        <translation>Der Soundserver ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: it does not answer</source>
        <translation>Der Soundserver ist nicht erreichbar: Er antwortet nicht</translation>
    </message>
    <message>
        <source>The sound server did not list its outputs</source>
        <translation>Der Soundserver hat seine Ausgaben nicht aufgelistet</translation>
    </message>
    <message>
        <source>no answer from the sound server</source>
        <translation>keine Antwort vom Soundserver</translation>
    </message>
    <message>
        <source>No audio device %1</source>
        <translation>Audiogerät %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>Audio device %1 is not ready</source>
        <translation>Audiogerät %1 ist nicht bereit</translation>
    </message>
    <message>
        <source>%1 is not connected</source>
        <translation>%1 ist nicht verbunden</translation>
    </message>
    <message>
        <source>its output %1 went away</source>
        <translation>die Audioausgabe %1 ist nicht mehr verfügbar</translation>
    </message>
    <message>
        <source>its output %1 failed: %2</source>
        <translation>die Audioausgabe %1 ist ausgefallen: %2</translation>
    </message>
    <message>
        <source>its output %1 keeps failing: %2</source>
        <translation>die Audioausgabe %1 fällt immer wieder aus: %2</translation>
    </message>
    <message>
        <source>cannot reach PipeWire: %1</source>
        <translation>PipeWire ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>cannot make a PipeWire stream: %1</source>
        <translation>es kann kein PipeWire-Stream angelegt werden: %1</translation>
    </message>
    <message>
        <source>PipeWire refused the stream</source>
        <translation>PipeWire hat den Stream abgelehnt</translation>
    </message>
    <message>
        <source>played on the default output: %1</source>
        <translation>über die Standardausgabe abgespielt: %1</translation>
    </message>
    <message>
        <source>%1 is connected again; bells play there again.</source>
        <translation>%1 ist wieder verbunden; es wird wieder darüber geklingelt.</translation>
    </message>
    <message>
        <source>%1 is not connected; bells play on the default output until it is back.</source>
        <translation>%1 ist nicht verbunden; bis die Ausgabe wieder verfügbar ist, wird über die Standardausgabe geklingelt.</translation>
    </message>
    <message>
        <source>The file %1 does not exist</source>
        <translation>Die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file</source>
        <translation>%1 ist ein Ordner, keine Audiodatei</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe or a device; Tavolin plays only files</source>
        <translation>%1 ist keine Datei, sondern eine Pipe oder ein Gerät; Tavolin spielt nur Dateien ab</translation>
    </message>
    <message>
        <source>it plays .wav, .aiff, .mp3, .ogg, .flac, .wma and .mp4 files</source>
        <translation>abspielbar sind .wav-, .aiff-, .mp3-, .ogg-, .flac-, .wma- und .mp4-Dateien</translation>
    </message>
    <message>
        <source>Tavolin cannot tell what kind of file %1 is, as its name has no extension; %2</source>
        <translation>Tavolin kann nicht erkennen, was für eine Datei %1 ist, da der Dateiname keine Endung hat; %2</translation>
    </message>
    <message>
        <source>Tavolin does not play %1 files; %2</source>
        <translation>Tavolin spielt keine %1-Dateien ab; %2</translation>
    </message>
    <message>
        <source>%1 is not a sound file that Tavolin can read (%2)</source>
        <translation>%1 ist keine Audiodatei, die Tavolin lesen kann (%2)</translation>
    </message>
    <message>
        <source>%1: implausible audio format (%2 Hz, %3 channels)</source>
        <translation>%1: unplausibles Audioformat (%2 Hz, %3 Kanäle)</translation>
    </message>
    <message>
        <source>its file could not be read further (%1)</source>
        <translation>die Audiodatei konnte nicht weiter gelesen werden (%1)</translation>
    </message>
    <message>
        <source>its file is damaged from there on</source>
        <translation>die Audiodatei ist ab dieser Stelle beschädigt</translation>
    </message>
    <message>
        <source>Only whole files, played once, are supported</source>
        <translation>Unterstützt wird nur das einmalige Abspielen ganzer Dateien</translation>
    </message>
    <message>
        <source>No day is ticked, so this event never rings.</source>
        <translation>Es ist kein Tag angekreuzt, daher klingelt dieses Ereignis nie.</translation>
    </message>
    <message>
        <source>No audio file is chosen, so this event never rings.</source>
        <translation>Es ist keine Audiodatei ausgewählt, daher klingelt dieses Ereignis nie.</translation>
    </message>
    <message>
        <source>It has no time of day, so this event never rings.</source>
        <translation>Das Ereignis hat keine Uhrzeit, daher klingelt es nie.</translation>
    </message>
    <message>
        <source>%1 is not a time of day: the seconds of a day run from 0 to 86399 (23:59:59).</source>
        <translation>%1 ist keine Uhrzeit: Die Sekunden eines Tages reichen von 0 bis 86399 (23:59:59).</translation>
    </message>
    <message>
        <source>the clock went from %1 to %2</source>
        <translation>die Uhr sprang von %1 auf %2</translation>
    </message>
    <message>
        <source>the clock skipped this hour for daylight saving time</source>
        <translation>die Uhr hat diese Stunde wegen der Umstellung auf Sommerzeit übersprungen</translation>
    </message>
    <message>
        <source>no tick came at its second (the clock was set, or the machine was asleep or busy)</source>
        <translation>zur geplanten Sekunde kam kein Takt (die Uhr wurde gestellt, oder der Rechner war im Ruhezustand oder ausgelastet)</translation>
    </message>
    <message>
        <source>its file did not open within %1 seconds of its time (a slow disk or network share?)</source>
        <translation>die Audiodatei ließ sich nicht innerhalb von %1 Sekunden nach der geplanten Zeit öffnen (langsames Laufwerk oder Netzwerkfreigabe?)</translation>
    </message>
    <message>
        <source>its file took that long to open</source>
        <translation>so lange hat das Öffnen der Audiodatei gedauert</translation>
    </message>
    <message>
        <source>its output did not start it within %1 seconds of its time</source>
        <translation>die Audioausgabe hat die Wiedergabe nicht innerhalb von %1 Sekunden nach der geplanten Zeit gestartet</translation>
    </message>
    <message>
        <source>its output was not ready at its second</source>
        <translation>die Audioausgabe war zur geplanten Sekunde nicht bereit</translation>
    </message>
    <message>
        <source>by %1 s; %2</source>
        <extracomment>How late a bell rang, then why: &quot;by 2.7 s; its file took that long to open&quot;</extracomment>
        <translation>um %1 s; %2</translation>
    </message>
    <message>
        <source>after %1 s; %2</source>
        <extracomment>When a bell was cut short, then why: &quot;after 3.0 s; its output … went away&quot;</extracomment>
        <translation>nach %1 s; %2</translation>
    </message>
    <message>
        <source>Could not ring at %1: %2</source>
        <translation>Klingeln am %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Missed at %1: %2</source>
        <translation>Verpasst am %1: %2</translation>
    </message>
    <message>
        <source>Rang late at %1: %2</source>
        <translation>Verspätet geklingelt am %1: %2</translation>
    </message>
    <message>
        <source>Cut short at %1: %2</source>
        <translation>Vorzeitig beendet am %1: %2</translation>
    </message>
    <message>
        <source>No bell in the next 7 days</source>
        <translation>In den nächsten 7 Tagen kein Klingeln</translation>
    </message>
    <message>
        <source>Next: %1 at %2, in %3</source>
        <extracomment>The next bell: event, time (a weekday before it when not today), how long until it</extracomment>
        <translation>Nächstes Klingeln: %1, %2, in %3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long until the next bell, in seconds</extracomment>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>How long until the next bell, in minutes</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>How long until the next bell, in hours and minutes</extracomment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <extracomment>How long until the next bell, in days and hours</extracomment>
        <translation>%1 Tg. %2 Std.</translation>
    </message>
    <message>
        <source>Today is a day off</source>
        <translation>Heute ist ein freier Tag</translation>
    </message>
    <message>
        <source>Today is a day off: %1</source>
        <translation>Heute ist ein freier Tag: %1</translation>
    </message>
    <message>
        <source>Today: %1 timetable</source>
        <translation>Heute: Klingelplan „%1“</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events.</source>
        <translation>Halten Sie den Zeitplan an, um Ereignisse zu ändern.</translation>
    </message>
    <message>
        <source>The event is no longer there.</source>
        <translation>Das Ereignis ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>A timetable needs a name.</source>
        <translation>Ein Klingelplan braucht einen Namen.</translation>
    </message>
    <message>
        <source>A timetable&apos;s name cannot begin or end with a space or hold a line break.</source>
        <translation>Der Name eines Klingelplans darf nicht mit einem Leerzeichen beginnen oder enden und keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>There is a timetable &quot;%1&quot; already.</source>
        <translation>Es gibt bereits einen Klingelplan „%1“.</translation>
    </message>
    <message>
        <source>The Regular timetable keeps its name: it rings on every date the calendar gives no other.</source>
        <translation>Der Klingelplan „Regulär“ behält seinen Namen: Er gilt an allen Tagen, für die der Kalender keinen anderen vorsieht.</translation>
    </message>
    <message>
        <source>The Regular timetable cannot be deleted: it rings on every date the calendar gives no other.</source>
        <translation>Der Klingelplan „Regulär“ kann nicht gelöscht werden: Er gilt an allen Tagen, für die der Kalender keinen anderen vorsieht.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete that entry in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>Der Klingelplan „%1“ wird im Kalender verwendet: %2. Ändern oder löschen Sie zuerst diesen Kalendereintrag.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete those entries in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>Der Klingelplan „%1“ wird im Kalender verwendet: %2. Ändern oder löschen Sie zuerst diese Kalendereinträge.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move before midnight. Nothing was moved.</source>
        <translation>„%1“ um %2 würde in den Vortag rutschen. Es wurde nichts verschoben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move past midnight. Nothing was moved.</source>
        <translation>„%1“ um %2 würde in den nächsten Tag rutschen. Es wurde nichts verschoben.</translation>
    </message>
    <message>
        <source>there is no timetable &quot;%1&quot;</source>
        <translation>es gibt keinen Klingelplan „%1“</translation>
    </message>
    <message>
        <source>The calendar entry cannot be added: %1.</source>
        <translation>Der Kalendereintrag kann nicht hinzugefügt werden: %1.</translation>
    </message>
    <message>
        <source>The calendar entry is no longer there.</source>
        <translation>Der Kalendereintrag ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The calendar entry cannot be changed so: %1.</source>
        <translation>Der Kalendereintrag kann so nicht geändert werden: %1.</translation>
    </message>
    <message>
        <source>The calendar entry &quot;%1&quot; is not understood and counts for nothing: %2</source>
        <translation>Der Kalendereintrag „%1“ ist fehlerhaft und wird ignoriert: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not an entry Tavolin knows</source>
        <translation>&lt;%1&gt; ist kein Eintrag, den Tavolin kennt</translation>
    </message>
    <message>
        <source>it names no timetable</source>
        <translation>es ist kein Klingelplan angegeben</translation>
    </message>
    <message>
        <source>it has no From date</source>
        <translation>das Datum „Von“ fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>„%1“ ist kein Datum im Format YYYY-MM-DD</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>das Enddatum liegt vor dem Startdatum</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>ein Termin ohne Namen</translation>
    </message>
    <message>
        <source>the dates of %1 cannot be read (%2)</source>
        <translation>%1 hat Datumsangaben, die sich nicht lesen lassen (%2)</translation>
    </message>
    <message>
        <source>%1 ends before it starts</source>
        <translation>%1 hat ein Enddatum vor dem Startdatum</translation>
    </message>
    <message>
        <source>it ends after the year 9999</source>
        <translation>das Ende liegt nach dem Jahr 9999</translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which an all-day event cannot (%2)</source>
        <translation>%1 wiederholt sich öfter als einmal am Tag, was bei einem ganztägigen Termin nicht möglich ist (%2)</translation>
    </message>
    <message>
        <source>its repeating events take too long to follow</source>
        <translation>die Auswertung der wiederkehrenden Termine dauert zu lange</translation>
    </message>
    <message>
        <source>%1 repeats in a way that cannot be followed (%2)</source>
        <translation>%1 wiederholt sich auf eine Weise, die sich nicht auswerten lässt (%2)</translation>
    </message>
    <message>
        <source>%1 repeats too often to be followed</source>
        <translation>%1 wiederholt sich zu oft, um ausgewertet werden zu können</translation>
    </message>
    <message>
        <source>its events repeat too often to be followed</source>
        <translation>die Termine der Datei wiederholen sich zu oft, um ausgewertet werden zu können</translation>
    </message>
    <message>
        <source>it holds binary data, not calendar text</source>
        <translation>die Datei enthält Binärdaten, keinen Kalendertext</translation>
    </message>
    <message>
        <source>it is not UTF-8 text, as calendar files are</source>
        <translation>die Datei ist nicht in UTF-8 codiert, wie es für Kalenderdateien vorgeschrieben ist</translation>
    </message>
    <message>
        <source>it is not a calendar (.ics) file, or it is incomplete</source>
        <translation>die Datei ist keine Kalenderdatei (.ics) oder unvollständig</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>Öffnen nicht möglich: %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>Lesen nicht möglich: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the system names no folder for the program&apos;s data</source>
        <translation>das System gibt keinen Ordner für die Programmdaten an</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es handelt sich um einen Ordner, nicht um eine Datei</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es handelt sich um eine Pipe, nicht um eine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es handelt sich um ein Gerät, nicht um eine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es handelt sich um einen Socket, nicht um eine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es handelt sich nicht um eine reguläre Datei</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file there is unchanged.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Die vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>it would hold more than %1 MB, and Tavolin would not read it back</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>sie würde mehr als %1 MB enthalten, und Tavolin läse sie nicht wieder ein</translation>
    </message>
    <message>
        <source>its entities make it larger than %1 MB</source>
        <translation>mit ihren Entitäten wird die Datei größer als %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a schedule Tavolin can read: %2 (line %3).</source>
        <translation>%1 ist kein Zeitplan, den Tavolin lesen kann: %2 (Zeile %3).</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8 text</source>
        <translation>die Datei enthält Bytes, die kein UTF-8-Text sind</translation>
    </message>
    <message>
        <source>it has no root element</source>
        <translation>die Datei hat kein Wurzelelement</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Tavolin leaves it where it is and will not save over it; until it can be read, Tavolin runs an empty schedule.</source>
        <translation>%1 konnte nicht gelesen werden: %2. Tavolin lässt die Datei, wo sie ist, und überschreibt sie nicht; bis sie gelesen werden kann, arbeitet Tavolin mit einem leeren Zeitplan.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a schedule file.</source>
        <translation>%1 ist ein Ordner, keine Zeitplandatei.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 Tavolin leaves it as it is and will not save over it.</source>
        <extracomment>Follows the reason a schedule file given with --config cannot be read</extracomment>
        <translation>%1 Tavolin lässt die Datei unverändert und überschreibt sie nicht.</translation>
    </message>
    <message>
        <source>%1 It could not be moved aside either; copy it somewhere safe before Tavolin saves over it.</source>
        <extracomment>Follows the reason settings.xml cannot be read</extracomment>
        <translation>%1 Die Datei konnte auch nicht unter einem anderen Namen gesichert werden; kopieren Sie sie an einen sicheren Ort, bevor Tavolin sie überschreibt.</translation>
    </message>
    <message>
        <source>%1 It has been kept as %2, and Tavolin starts with an empty schedule.</source>
        <extracomment>Follows the reason settings.xml cannot be read; %2 is where it has been kept</extracomment>
        <translation>%1 Die Datei wurde als %2 aufbewahrt, und Tavolin startet mit einem leeren Zeitplan.</translation>
    </message>
    <message>
        <source>Could not save the schedule: %1 could not be read when Tavolin started, and saving would replace it.</source>
        <translation>Der Zeitplan konnte nicht gespeichert werden: %1 konnte beim Start von Tavolin nicht gelesen werden, und beim Speichern würde die Datei ersetzt.</translation>
    </message>
    <message>
        <source>rung by hand</source>
        <translation>von Hand geläutet</translation>
    </message>
    <message>
        <source>The event still plays; stop it first.</source>
        <translation>Das Ereignis spielt noch; zuerst anhalten.</translation>
    </message>
    <message>
        <source>another program changed it since Tavolin read it</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>ein anderes Programm hat die Datei geändert, seit Tavolin sie gelesen hat</translation>
    </message>
    <message>
        <source>%1 had been changed by another program since Tavolin read it. That version is kept as %2, and Tavolin&apos;s schedule is saved in its place.</source>
        <extracomment>%2 is where the other program&apos;s version of the schedule has been kept</extracomment>
        <translation>%1 wurde von einem anderen Programm geändert, seit Tavolin die Datei gelesen hat. Diese Fassung wird als %2 aufbewahrt, und der Zeitplan von Tavolin wird an ihrer Stelle gespeichert.</translation>
    </message>
    <message>
        <source>its file ended after %1 s of the %2 s it says it holds</source>
        <extracomment>%1 and %2 are seconds, with one decimal</extracomment>
        <translation>die Audiodatei endete nach %1 s, obwohl sie angibt, %2 s zu enthalten</translation>
    </message>
    <message>
        <source>its sound from before still played at its second, so it was not started again</source>
        <translation>der Klang von zuvor lief zu seiner Sekunde noch, daher wurde er nicht neu gestartet</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden</translation>
    </message>
    <message>
        <source>%1 holds %2 sound, which Tavolin plays only from a file whose name ends in %3</source>
        <extracomment>%2 names a kind of sound file (&quot;FLAC&quot;), %3 the ending of its name (&quot;.flac&quot;)</extracomment>
        <translation>%1 enthält %2-Ton, den Tavolin nur aus einer Datei abspielt, deren Name auf %3 endet</translation>
    </message>
    <message>
        <source>its file was read too slowly: the sound broke off for %1 s in all</source>
        <extracomment>%1 is seconds, with one decimal</extracomment>
        <translation>die Audiodatei wurde zu langsam gelesen: der Ton setzte insgesamt %1 s lang aus</translation>
    </message>
    <message>
        <source>A network output needs a name</source>
        <translation>Ein Netzwerkausgang braucht einen Namen</translation>
    </message>
    <message>
        <source>There is a network output &quot;%1&quot; already</source>
        <translation>Es gibt bereits einen Netzwerkausgang „%1“</translation>
    </message>
    <message>
        <source>%1: %2 is not a multicast address (224.0.0.0 to 239.255.255.255)</source>
        <extracomment>%2 is the address given, such as 192.168.1.20</extracomment>
        <translation>%1: %2 ist keine Multicast-Adresse (224.0.0.0 bis 239.255.255.255)</translation>
    </message>
    <message>
        <source>%1: the port %2 is not between 1 and 65535</source>
        <translation>%1: der Port %2 liegt nicht zwischen 1 und 65535</translation>
    </message>
    <message>
        <source>%1: Tavolin cannot send &quot;%2&quot;; it sends PCMU, PCMA, G722 and L16</source>
        <translation>%1: Tavolin kann „%2“ nicht senden; es sendet PCMU, PCMA, G722 und L16</translation>
    </message>
    <message>
        <source>%1: a packet time of %2 ms is not between 10 and 40 ms</source>
        <translation>%1: eine Paketdauer von %2 ms liegt nicht zwischen 10 und 40 ms</translation>
    </message>
    <message>
        <source>%1: a TTL of %2 is not between 1 and 255</source>
        <translation>%1: eine TTL von %2 liegt nicht zwischen 1 und 255</translation>
    </message>
    <message>
        <source>%1: a delay of %2 ms is not between 0 and 10000 ms</source>
        <translation>%1: eine Verzögerung von %2 ms liegt nicht zwischen 0 und 10000 ms</translation>
    </message>
    <message>
        <source>%1: this machine has no network card with the address %2</source>
        <translation>%1: dieser Rechner hat keine Netzwerkkarte mit der Adresse %2</translation>
    </message>
    <message>
        <source>%1: cannot send to %2: %3</source>
        <extracomment>%3 is the system&apos;s own words, such as &quot;Network is unreachable&quot;</extracomment>
        <translation>%1: kann nicht an %2 senden: %3</translation>
    </message>
    <message>
        <source>%1 is no longer among the network outputs</source>
        <translation>%1 gehört nicht mehr zu den Netzwerkausgängen</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a kind of network output Tavolin sends to</source>
        <translation>&lt;%1&gt; ist keine Art von Netzwerkausgang, an die Tavolin sendet</translation>
    </message>
    <message>
        <source>%1; bells play on the default output until it can be sent to.</source>
        <extracomment>%1 says why the network output cannot be sent to, and begins with its name</extracomment>
        <translation>%1; bis an ihn gesendet werden kann, wird über die Standardausgabe geklingelt.</translation>
    </message>
    <message>
        <source>No sound server: only the network outputs can play (%1)</source>
        <translation>Kein Soundserver: nur die Netzwerkausgänge können spielen (%1)</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>About</source>
        <translation>Über Tavolin</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>© 2026 %1. All rights reserved.</source>
        <translation>© 2026 %1. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Updated at run-time</source>
        <translation>wird zur Laufzeit ermittelt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TfmCalendar</name>
    <message>
        <source>No bells</source>
        <translation>Kein Klingeln</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <translation>Klingelplan „%1“</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Winter break</source>
        <translation>Winterferien</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Klingeln</translation>
    </message>
    <message>
        <source>No bells (a day off)</source>
        <translation>Kein Klingeln (freier Tag)</translation>
    </message>
    <message>
        <source>The %1 timetable</source>
        <translation>Klingelplan „%1“</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Rings</source>
        <translation>&amp;Klingeln</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>No &amp;bells today</source>
        <translation>Heute &amp;kein Klingeln</translation>
    </message>
    <message>
        <source>&amp;Use timetable today...</source>
        <translation>Klingelplan für heute &amp;wählen...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Adds the all-day events of an iCalendar file (.ics) as days off</source>
        <translation>Übernimmt die ganztägigen Termine einer iCalendar-Datei (.ics) als freie Tage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Not understood: %1</source>
        <translation>Fehlerhaft: %1</translation>
    </message>
    <message>
        <source>Kept in settings.xml as it is; its dates ring as if it were not there.</source>
        <translation>Bleibt unverändert in settings.xml erhalten; an seinen Tagen wird geklingelt, als gäbe es den Eintrag nicht.</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Vergangen</translation>
    </message>
    <message>
        <source>Overlaps %1: on the dates they share, the entry that starts later rings.</source>
        <translation>Überschneidet sich mit %1: An den gemeinsamen Tagen gilt der Eintrag, der später beginnt.</translation>
    </message>
    <message>
        <source>Today is a day off already</source>
        <translation>Heute ist bereits ein freier Tag</translation>
    </message>
    <message>
        <source>Keeps every bell quiet today; delete the entry to undo it</source>
        <translation>Heute gar nicht klingeln; zum Rückgängigmachen den Eintrag wieder löschen</translation>
    </message>
    <message>
        <source>Today is a day off</source>
        <translation>Heute ist ein freier Tag</translation>
    </message>
    <message>
        <source>Rings another timetable today; delete the entry to undo it</source>
        <translation>Heute nach einem anderen Klingelplan klingeln; zum Rückgängigmachen den Eintrag wieder löschen</translation>
    </message>
    <message>
        <source>Add to the Calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>Edit Calendar Entry</source>
        <translation>Kalendereintrag bearbeiten</translation>
    </message>
    <message>
        <source>the entry that is not understood</source>
        <translation>den fehlerhaften Eintrag</translation>
    </message>
    <message>
        <source>the day off from %1</source>
        <translation>den freien Tag vom %1</translation>
    </message>
    <message>
        <source>the day off &quot;%1&quot;</source>
        <translation>den freien Tag „%1“</translation>
    </message>
    <message>
        <source>the %1 timetable from %2</source>
        <translation>den Klingelplan „%1“ vom %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which rings the %2 timetable</source>
        <translation>den Eintrag „%1“ mit dem Klingelplan „%2“</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Möchten Sie %1 löschen?</translation>
    </message>
    <message>
        <source>Import days off from a calendar</source>
        <translation>Freie Tage aus einem Kalender importieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot import %1: its repeating events take too long to follow. Nothing was added.</source>
        <translation>%1 kann nicht importiert werden: Die Auswertung der wiederkehrenden Termine dauert zu lange. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Cannot import %1: %2.</source>
        <translation>%1 kann nicht importiert werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) off</source>
        <translation>
            <numerusform>%n freier Tag</numerusform>
            <numerusform>%n freie Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n entry/entries)</source>
        <extracomment>Follows the number of days off when they came in fewer calendar entries</extracomment>
        <translation>
            <numerusform> (in %n Eintrag)</numerusform>
            <numerusform> (in %n Einträgen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
        <extracomment>%1 is the number of days off, %2 the calendar file&apos;s name</extracomment>
        <translation>%1 aus %2 importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list.</source>
        <extracomment>The number of calendar entries that were in the list before</extracomment>
        <translation>
            <numerusform>%n Eintrag war bereits in der Liste.</numerusform>
            <numerusform>%n Einträge waren bereits in der Liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a time of day skipped: only all-day events become days off.</source>
        <extracomment>The number of calendar entries with a time of day</extracomment>
        <translation>
            <numerusform>%n Eintrag mit Uhrzeit übersprungen: Nur ganztägige Termine werden zu freien Tagen.</numerusform>
            <numerusform>%n Einträge mit Uhrzeit übersprungen: Nur ganztägige Termine werden zu freien Tagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No bells today</source>
        <translation>Heute kein Klingeln</translation>
    </message>
    <message>
        <source>Use Timetable Today</source>
        <translation>Klingelplan für heute wählen</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>Klingelplan</translation>
    </message>
    <message>
        <source>There is no timetable but Regular yet. Make one with Timetable &gt; New Timetable first.</source>
        <translation>Außer „Regulär“ gibt es noch keinen Klingelplan. Legen Sie zuerst einen über Klingelplan &gt; Neuer Klingelplan an.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>Heute %1</translation>
    </message>
    <message>
        <source>Which timetable rings today (%1) instead of the one it would?</source>
        <translation>Nach welchem Klingelplan soll heute (%1) statt des üblichen geklingelt werden?</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>&amp;Klingelplan</translation>
    </message>
    <message>
        <source>This day off lasts %1 days, from %2 to %3: no bell rings on any of them. Is that right?</source>
        <extracomment>%1 is the number of days, %2 and %3 the first and the last</extracomment>
        <translation>Dieser freie Tag dauert %1 Tage, vom %2 bis zum %3: An keinem davon klingelt es. Ist das richtig?</translation>
    </message>
    <message>
        <source>These dates last %1 days, from %2 to %3: the %4 timetable rings on each of them. Is that right?</source>
        <translation>Diese Tage umfassen %1 Tage, vom %2 bis zum %3: An jedem davon klingelt der Klingelplan „%4“. Ist das richtig?</translation>
    </message>
</context>
<context>
    <name>TfmEventProperties</name>
    <message>
        <source>Event Properties</source>
        <translation>Ereigniseigenschaften</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot play it: %1</source>
        <translation>Abspielen nicht möglich: %1</translation>
    </message>
    <message>
        <source>Plays on</source>
        <translation>Spielt auf</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Schedule&apos;s output</source>
        <translation>Ausgabe des Zeitplans</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
</context>
<context>
    <name>TfmHistory</name>
    <message>
        <source>Rang late</source>
        <translation>Verspätet geklingelt</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Vorzeitig beendet</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verpasst</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Geklingelt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>Klingelplan</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A bell&apos;s result and why: &quot;Failed: the file … does not exist&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Bell history</source>
        <translation>Klingelverlauf</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>No bell has rung yet.</source>
        <translation>Es hat noch nicht geklingelt.</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>T&amp;imetable:</source>
        <translation>Klingel&amp;plan:</translation>
    </message>
    <message>
        <source>No events yet. Choose Event &gt; New Event, or press Insert, to add the first one.
Events are added and edited while the schedule is paused.</source>
        <translation>Noch keine Ereignisse. Wählen Sie Ereignis &gt; Neues Ereignis oder drücken Sie Einfg, um das erste hinzuzufügen.
Ereignisse werden hinzugefügt und geändert, während der Zeitplan angehalten ist.</translation>
    </message>
    <message>
        <source>&amp;Show Tavolin</source>
        <translation>Tavolin &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Hide Tavolin</source>
        <translation>Tavolin aus&amp;blenden</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neues Ereignis</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Ereignis löschen</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Ereignis ändern</translation>
    </message>
    <message>
        <source>Pause Schedule</source>
        <translation>Zeitplan anhalten</translation>
    </message>
    <message>
        <source>Run Schedule</source>
        <translation>Zeitplan starten</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Alle stoppen</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Kalender...</translation>
    </message>
    <message>
        <source>Days off, and dates that ring another timetable (Ctrl+D)</source>
        <translation>Freie Tage und Tage mit einem anderen Klingelplan (Strg+D)</translation>
    </message>
    <message>
        <source>&amp;New Timetable...</source>
        <translation>&amp;Neuer Klingelplan...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>&amp;Shift Times...</source>
        <translation>Zeiten &amp;verschieben...</translation>
    </message>
    <message>
        <source>&amp;Ring Now</source>
        <translation>Jetzt &amp;klingeln</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Tavolin...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>&amp;Ereignis</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Zeitplan</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>&amp;Klingelplan</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Weitere Befehle</translation>
    </message>
    <message>
        <source>Try again, close without saving, or go back to Tavolin?</source>
        <translation>Erneut versuchen, ohne Speichern schließen oder zu Tavolin zurückkehren?</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close without saving? Changes since the last save will be lost.</source>
        <translation>Ohne Speichern schließen? Alle Änderungen seit dem letzten Speichern gehen verloren.</translation>
    </message>
    <message>
        <source>%1 (not used: %2)</source>
        <translation>%1 (nicht verwendet: %2)</translation>
    </message>
    <message>
        <source>%1 ( Paused )</source>
        <extracomment>The window&apos;s title while the schedule is paused; %1 is Tavolin</extracomment>
        <translation>%1 ( Angehalten )</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events</source>
        <translation>Halten Sie den Zeitplan an, um Ereignisse zu ändern</translation>
    </message>
    <message>
        <source>There is no event yet</source>
        <translation>Es gibt noch kein Ereignis</translation>
    </message>
    <message>
        <source>The schedule is paused</source>
        <translation>Der Zeitplan ist angehalten</translation>
    </message>
    <message>
        <source>The schedule is running</source>
        <translation>Der Zeitplan läuft</translation>
    </message>
    <message>
        <source>Add an event first</source>
        <translation>Fügen Sie zuerst ein Ereignis hinzu</translation>
    </message>
    <message>
        <source>The Regular timetable is always there, under its own name</source>
        <translation>Der Klingelplan „Regulär“ ist immer vorhanden und behält seinen Namen</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>Es wird nichts abgespielt</translation>
    </message>
    <message>
        <source>Paused: no bell rings until Run Schedule is pressed.</source>
        <translation>Angehalten: Es klingelt erst wieder, wenn Sie auf „Zeitplan starten“ klicken.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A failure in the tray: the event&apos;s name, then what became of its bell</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Last failure: %1</source>
        <translation>Letzter Fehler: %1</translation>
    </message>
    <message>
        <source>%1. No bell can be heard until sound is back.</source>
        <translation>%1. Bis der Ton wieder funktioniert, ist kein Klingeln zu hören.</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot; at %2?</source>
        <translation>Möchten Sie das Ereignis „%1“ um %2 löschen?</translation>
    </message>
    <message>
        <source>It has no events.</source>
        <translation>Er enthält keine Ereignisse.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n event(s) go with it.</source>
        <translation>
            <numerusform>Dabei wird %n Ereignis mitgelöscht.</numerusform>
            <numerusform>Dabei werden %n Ereignisse mitgelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the timetable &quot;%1&quot;? %2</source>
        <translation>Möchten Sie den Klingelplan „%1“ löschen? %2</translation>
    </message>
    <message>
        <source>New Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Pause Schedule</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Run Schedule</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop All</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Alle stoppen</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default Properties (Used For New Events)</source>
        <translation>Vorgaben (für neue Ereignisse)</translation>
    </message>
    <message>
        <source>Select which audio output to play the sounds events though</source>
        <translation>Wählen Sie die Audioausgabe, über die die Ereignisse abgespielt werden</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Audioausgabe</translation>
    </message>
    <message>
        <source>Audio &amp;Output</source>
        <translation>&amp;Audioausgabe</translation>
    </message>
    <message>
        <source>Minimise To Tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Start Minimised</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Start Tavolin when I log in</source>
        <translation>Tavolin bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Adds Tavolin to the programs your desktop starts at login; Start Minimised then decides whether its window shows</source>
        <translation>Nimmt Tavolin in die Programme auf, die bei Ihrer Anmeldung gestartet werden; „Minimiert starten“ legt dann fest, ob das Fenster erscheint</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network Outputs (IP Speakers)</source>
        <translation>Netzwerkausgänge (IP-Lautsprecher)</translation>
    </message>
    <message>
        <source>Network outputs</source>
        <translation>Netzwerkausgänge</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>Add a network output</source>
        <translation>Einen Netzwerkausgang hinzufügen</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>Ä&amp;ndern…</translation>
    </message>
    <message>
        <source>Change the network output</source>
        <translation>Den Netzwerkausgang ändern</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove the network output</source>
        <translation>Den Netzwerkausgang entfernen</translation>
    </message>
    <message>
        <source>Send a &amp;test tone</source>
        <translation>&amp;Testton senden</translation>
    </message>
    <message>
        <source>Send a test tone</source>
        <translation>Testton senden</translation>
    </message>
    <message>
        <source>Plays a short tone on the chosen output now, to hear it and how late it comes</source>
        <translation>Spielt jetzt einen kurzen Ton auf dem gewählten Ausgang, um ihn zu hören und wie spät er kommt</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Testton</translation>
    </message>
    <message>
        <source>Why the network outputs cannot be taken</source>
        <translation>Warum die Netzwerkausgänge nicht übernommen werden können</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Seiten der Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Can be used</source>
        <translation>Verwendbar</translation>
    </message>
    <message>
        <source>Cannot be used: %1</source>
        <translation>Nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>No test tone: %1</source>
        <translation>Kein Testton: %1</translation>
    </message>
    <message>
        <source>The test tone goes out once OK has saved this output.</source>
        <translation>Der Testton geht hinaus, sobald OK diesen Ausgang gespeichert hat.</translation>
    </message>
    <message>
        <source>No test tone: &quot;%1&quot; is not among the outputs Tavolin plays on yet.</source>
        <translation>Kein Testton: „%1“ gehört noch nicht zu den Ausgängen, auf denen Tavolin spielt.</translation>
    </message>
    <message>
        <source>A test tone is playing on &quot;%1&quot;.</source>
        <translation>Auf „%1“ spielt ein Testton.</translation>
    </message>
</context>
<context>
    <name>TimetableDialogs</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Exam day</source>
        <translation>Prüfungstag</translation>
    </message>
    <message>
        <source>New Timetable</source>
        <translation>Neuer Klingelplan</translation>
    </message>
    <message>
        <source>A &amp;copy of the events of &quot;%1&quot;</source>
        <translation>Eine &amp;Kopie der Ereignisse von „%1“</translation>
    </message>
    <message>
        <source>No &amp;events</source>
        <translation>Ohne &amp;Ereignisse</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Rename Timetable</source>
        <translation>Klingelplan umbenennen</translation>
    </message>
    <message>
        <source>The dates that use it in the calendar follow it.</source>
        <translation>Kalendereinträge, die diesen Klingelplan verwenden, werden automatisch angepasst.</translation>
    </message>
    <message>
        <source>Shift Times</source>
        <translation>Zeiten verschieben</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>The unit after the number of minutes to shift by, with its space</extracomment>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Moves every event of &quot;%1&quot; by this many minutes: later when the number is positive, earlier when it is negative.</source>
        <translation>Verschiebt alle Ereignisse von „%1“ um so viele Minuten: bei positiven Werten nach später, bei negativen nach früher.</translation>
    </message>
    <message>
        <source>&amp;Move by</source>
        <translation>&amp;Verschieben um</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name the Regular timetable is shown by. Choose another one.</source>
        <translation>„%1“ ist schon der Name des Klingelplans, der an allen übrigen Tagen gilt. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>Timetables</name>
    <message>
        <source>Regular</source>
        <extracomment>The name of the timetable every date rings unless the calendar gives it another</extracomment>
        <translation>Regulär</translation>
    </message>
</context>
<context>
    <name>WebAdmin</name>
    <message>
        <source>New password for the web page: </source>
        <translation>Neues Passwort für die Webseite: </translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>Dasselbe Passwort noch einmal: </translation>
    </message>
    <message>
        <source>No password was given; nothing changed.</source>
        <translation>Es wurde kein Passwort eingegeben; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The two passwords differ; nothing changed.</source>
        <translation>Die beiden Passwörter sind verschieden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The password needs at least 8 characters; nothing changed.</source>
        <translation>Das Passwort braucht mindestens 8 Zeichen; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The password is set (%1). The web page asks for it from now on; whoever logged in with the old one logs in again.</source>
        <translation>Das Passwort ist gesetzt (%1). Die Webseite fragt ab jetzt danach; wer mit dem alten angemeldet war, meldet sich neu an.</translation>
    </message>
    <message>
        <source>This is the token &quot;%1&quot;; it is shown only now. Send it as &quot;Authorization: Bearer &lt;token&gt;&quot;.</source>
        <translation>Das ist das Token „%1“; es wird nur jetzt angezeigt. Senden Sie es als &quot;Authorization: Bearer &lt;token&gt;&quot;.</translation>
    </message>
    <message>
        <source>The token &quot;%1&quot; is revoked.</source>
        <translation>Das Token „%1“ ist widerrufen.</translation>
    </message>
    <message>
        <source>There are no API tokens.</source>
        <translation>Es gibt keine API-Tokens.</translation>
    </message>
</context>
</TS>
