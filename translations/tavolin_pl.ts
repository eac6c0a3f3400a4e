<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Autostart</name>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>Nie udało się usunąć %1: %2.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: the folder %1 cannot be made.</source>
        <translation>Tavolin nie może uruchamiać się po zalogowaniu: nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: %1</source>
        <translation>Tavolin nie może uruchamiać się po zalogowaniu: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tavolin is already running as a service, without a window, and rings this schedule&apos;s bells.</source>
        <translation>Tavolin działa już jako usługa (bez okna) i dzwoni według tego harmonogramu.</translation>
    </message>
    <message>
        <source>Tavolin is already running without a window (tavolin --headless) and rings this schedule&apos;s bells.</source>
        <translation>Tavolin działa już bez okna (tavolin --headless) i dzwoni według tego harmonogramu.</translation>
    </message>
    <message>
        <source>To edit the schedule here, stop the service first:</source>
        <translation>Aby edytować harmonogram w tym oknie, najpierw zatrzymaj usługę:</translation>
    </message>
    <message>
        <source>To edit the schedule here, end that copy first.</source>
        <translation>Aby edytować harmonogram w tym oknie, najpierw zamknij tamtą kopię programu.</translation>
    </message>
    <message>
        <source>Tavolin is already running.</source>
        <translation>Tavolin jest już uruchomiony.</translation>
    </message>
</context>
<context>
    <name>NetworkOutputDialog</name>
    <message>
        <source>Add Network Output</source>
        <translation>Dodaj wyjście sieciowe</translation>
    </message>
    <message>
        <source>Change Network Output</source>
        <translation>Zmień wyjście sieciowe</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nazwa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Building B</source>
        <translation>Budynek B</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adres</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>The multicast group the speakers listen to, 224.0.0.0 to 239.255.255.255</source>
        <translation>Grupa multicast, której słuchają głośniki, od 224.0.0.0 do 239.255.255.255</translation>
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
        <translation>Kodek</translation>
    </message>
    <message>
        <source>&amp;Codec</source>
        <translation>&amp;Kodek</translation>
    </message>
    <message>
        <source>&amp;Interface (optional)</source>
        <translation>&amp;Interfejs (opcjonalnie)</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>the system&apos;s route</source>
        <translation>według trasy systemu</translation>
    </message>
    <message>
        <source>The IPv4 address of this computer&apos;s network card to send from</source>
        <translation>Adres IPv4 karty sieciowej tego komputera, z której wysyłać</translation>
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
        <translation>Przez ile routerów może przejść dźwięk, od 1 do 255</translation>
    </message>
    <message>
        <source>&amp;Delay (ms)</source>
        <translation>&amp;Opóźnienie (ms)</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Opóźnienie (ms)</translation>
    </message>
    <message>
        <source>The speakers&apos; own playout delay: sending starts that much earlier</source>
        <translation>Własne opóźnienie odtwarzania głośników: wysyłanie zaczyna się o tyle wcześniej</translation>
    </message>
    <message>
        <source>Packet &amp;time (ms)</source>
        <translation>Czas &amp;pakietu (ms)</translation>
    </message>
    <message>
        <source>Packet time (ms)</source>
        <translation>Czas pakietu (ms)</translation>
    </message>
    <message>
        <source>The sound each packet carries, 10 to 40 ms</source>
        <translation>Ile dźwięku niesie każdy pakiet, od 10 do 40 ms</translation>
    </message>
    <message>
        <source>Why the output cannot be taken</source>
        <translation>Dlaczego wyjście nie może zostać przyjęte</translation>
    </message>
</context>
<context>
    <name>Outputs</name>
    <message>
        <source>%1 (network): %2</source>
        <extracomment>An output that is a network output and cannot be used: &quot;Building B (network): No route to 239.1.1.1&quot;</extracomment>
        <translation>%1 (sieć): %2</translation>
    </message>
    <message>
        <source>%1 (network)</source>
        <extracomment>An output that is a network output: &quot;Building B (network)&quot;</extracomment>
        <translation>%1 (sieć)</translation>
    </message>
</context>
<context>
    <name>TClockLabel</name>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Runs the schedule in &lt;file&gt; instead of the user&apos;s settings.xml.</source>
        <translation>Uruchamia harmonogram z pliku &lt;plik&gt; zamiast z pliku settings.xml użytkownika.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --config, as --help shows it: --config &lt;file&gt;</extracomment>
        <translation>plik</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Plays audio files at fixed times of day.</source>
        <translation>Odtwarza pliki dźwiękowe o ustalonych godzinach.</translation>
    </message>
    <message>
        <source>Runs the schedule without a window or a display.</source>
        <translation>Uruchamia harmonogram bez okna i bez ekranu.</translation>
    </message>
    <message>
        <source>With --headless: serves the web page and API on &lt;address:port&gt;, such as 127.0.0.1:8640.</source>
        <translation>Z --headless: udostępnia stronę WWW i API pod &lt;adres:port&gt;, na przykład 127.0.0.1:8640.</translation>
    </message>
    <message>
        <source>address:port</source>
        <extracomment>The value of --listen, as --help shows it</extracomment>
        <translation>adres:port</translation>
    </message>
    <message>
        <source>Serves HTTPS with the PEM certificate in &lt;file&gt;.</source>
        <translation>Udostępnia HTTPS z certyfikatem PEM z pliku &lt;plik&gt;.</translation>
    </message>
    <message>
        <source>The PEM private key of --tls-cert.</source>
        <translation>Klucz prywatny PEM do --tls-cert.</translation>
    </message>
    <message>
        <source>With --listen: also answers requests that name the service &lt;name&gt; (its name in the school&apos;s DNS); may be given more than once.</source>
        <translation>Z --listen: odpowiada także na żądania, które nazywają usługę &lt;nazwa&gt; (jej nazwa w DNS szkoły); można podać kilka razy.</translation>
    </message>
    <message>
        <source>Asks twice for the web page&apos;s password and stores its hash.</source>
        <translation>Pyta dwa razy o hasło strony WWW i zapisuje jego skrót.</translation>
    </message>
    <message>
        <source>Makes an API token called &lt;name&gt; and prints it once.</source>
        <translation>Tworzy token API o nazwie &lt;nazwa&gt; i wyświetla go jeden raz.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --new-token and --revoke-token, as --help shows it</extracomment>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>Lists the API tokens.</source>
        <translation>Wyświetla tokeny API.</translation>
    </message>
    <message>
        <source>Revokes the API token called &lt;name&gt;.</source>
        <translation>Unieważnia token API o nazwie &lt;nazwa&gt;.</translation>
    </message>
    <message>
        <source>--listen serves the web page of a schedule that runs without a window: add --headless.</source>
        <translation>--listen udostępnia stronę WWW harmonogramu działającego bez okna: dodaj --headless.</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>%1 is before the first day, %2.</source>
        <extracomment>%1 is the date typed, %2 the entry&apos;s first day</extracomment>
        <translation>%1 to data przed pierwszym dniem, %2.</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2.</source>
        <extracomment>Under a calendar entry&apos;s dates; %1 and %2 are the same date written two ways</extracomment>
        <translation>To nie data: wpisz %1 lub %2.</translation>
    </message>
</context>
<context>
    <name>TEventFields</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Week Days</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Weekend</translation>
    </message>
    <message>
        <source>Event Days</source>
        <translation>Dni tygodnia</translation>
    </message>
    <message>
        <source>Choose audio file for this event</source>
        <translation>Wybierz plik dźwiękowy dla tego zdarzenia</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Event &amp;Time</source>
        <translation>&amp;Godzina zdarzenia</translation>
    </message>
    <message>
        <source>Event &amp;Name</source>
        <translation>&amp;Nazwa zdarzenia</translation>
    </message>
    <message>
        <source>&amp;Audio File</source>
        <translation>&amp;Plik dźwiękowy</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.wma *.flac *.mp4);;All playable files (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;All files (*)</source>
        <translation>Pliki dźwiękowe (*.wav *.mp3 *.wma *.flac *.mp4);;Wszystkie obsługiwane pliki (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>TScheduleGrid</name>
    <message>
        <source>Act</source>
        <extracomment>The grid&apos;s first column: whether the event plays, failed or never rings</extracomment>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A weekday&apos;s box in the grid, as a screen reader says it: &quot;Monday: yes&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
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
Odtwarzane na: %2</translation>
    </message>
</context>
<context>
    <name>TTimeField</name>
    <message>
        <source>Not a time: type it as 8:10, 8:10:30, 8.10 or 0810.</source>
        <extracomment>Under the event&apos;s time, when what was typed there is no time of day</extracomment>
        <translation>To nie godzina: wpisz 8:10, 8:10:30, 8.10 lub 0810.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Default output</source>
        <translation>Domyślne wyjście</translation>
    </message>
    <message>
        <source>Audio device %1</source>
        <translation>Wyjście dźwięku nr %1</translation>
    </message>
    <message>
        <source>Error initializing audio device %1</source>
        <translation>Nie udało się otworzyć wyjścia dźwięku nr %1</translation>
    </message>
    <message>
        <source>Error initializing audio device %1: %2</source>
        <translation>Nie udało się otworzyć wyjścia dźwięku nr %1: %2</translation>
    </message>
    <message>
        <source>No sound output: %1</source>
        <translation>Brak dźwięku: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: %1</source>
        <translation>Brak połączenia z serwerem dźwięku: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: it does not answer</source>
        <translation>Brak połączenia z serwerem dźwięku: serwer nie odpowiada</translation>
    </message>
    <message>
        <source>The sound server did not list its outputs</source>
        <translation>Serwer dźwięku nie podał listy wyjść</translation>
    </message>
    <message>
        <source>no answer from the sound server</source>
        <translation>brak odpowiedzi serwera dźwięku</translation>
    </message>
    <message>
        <source>No audio device %1</source>
        <translation>Brak wyjścia dźwięku nr %1</translation>
    </message>
    <message>
        <source>Audio device %1 is not ready</source>
        <translation>Wyjście dźwięku nr %1 nie jest gotowe</translation>
    </message>
    <message>
        <source>%1 is not connected</source>
        <translation>wyjście „%1” nie jest podłączone</translation>
    </message>
    <message>
        <source>its output %1 went away</source>
        <translation>wyjście „%1” zostało odłączone</translation>
    </message>
    <message>
        <source>its output %1 failed: %2</source>
        <translation>wyjście „%1” zgłosiło błąd: %2</translation>
    </message>
    <message>
        <source>its output %1 keeps failing: %2</source>
        <translation>wyjście „%1” wciąż zgłasza błędy: %2</translation>
    </message>
    <message>
        <source>cannot reach PipeWire: %1</source>
        <translation>brak połączenia z PipeWire: %1</translation>
    </message>
    <message>
        <source>cannot make a PipeWire stream: %1</source>
        <translation>nie można utworzyć strumienia PipeWire: %1</translation>
    </message>
    <message>
        <source>PipeWire refused the stream</source>
        <translation>PipeWire odrzucił strumień</translation>
    </message>
    <message>
        <source>played on the default output: %1</source>
        <translation>odtworzono na domyślnym wyjściu: %1</translation>
    </message>
    <message>
        <source>%1 is connected again; bells play there again.</source>
        <translation>Wyjście „%1” jest znów podłączone; dzwonki są na nim ponownie odtwarzane.</translation>
    </message>
    <message>
        <source>%1 is not connected; bells play on the default output until it is back.</source>
        <translation>Wyjście „%1” nie jest podłączone; dopóki nie wróci, dzwonki są odtwarzane na domyślnym wyjściu.</translation>
    </message>
    <message>
        <source>The file %1 does not exist</source>
        <translation>Plik %1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file</source>
        <translation>%1 to folder, a nie plik dźwiękowy</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe or a device; Tavolin plays only files</source>
        <translation>%1 to nie plik, lecz potok lub urządzenie; Tavolin odtwarza tylko pliki</translation>
    </message>
    <message>
        <source>it plays .wav, .aiff, .mp3, .ogg, .flac, .wma and .mp4 files</source>
        <translation>odtwarza pliki .wav, .aiff, .mp3, .ogg, .flac, .wma i .mp4</translation>
    </message>
    <message>
        <source>Tavolin cannot tell what kind of file %1 is, as its name has no extension; %2</source>
        <translation>Tavolin nie może rozpoznać typu pliku %1, ponieważ jego nazwa nie ma rozszerzenia; %2</translation>
    </message>
    <message>
        <source>Tavolin does not play %1 files; %2</source>
        <translation>Tavolin nie odtwarza plików %1; %2</translation>
    </message>
    <message>
        <source>%1 is not a sound file that Tavolin can read (%2)</source>
        <translation>%1 nie jest plikiem dźwiękowym, który Tavolin potrafi odczytać (%2)</translation>
    </message>
    <message>
        <source>%1: implausible audio format (%2 Hz, %3 channels)</source>
        <translation>%1: nieprawidłowy format dźwięku (%2 Hz, liczba kanałów: %3)</translation>
    </message>
    <message>
        <source>its file could not be read further (%1)</source>
        <translation>nie udało się odczytać dalszej części pliku (%1)</translation>
    </message>
    <message>
        <source>its file is damaged from there on</source>
        <translation>od tego miejsca plik jest uszkodzony</translation>
    </message>
    <message>
        <source>Only whole files, played once, are supported</source>
        <translation>Obsługiwane jest tylko jednokrotne odtwarzanie całych plików</translation>
    </message>
    <message>
        <source>No day is ticked, so this event never rings.</source>
        <translation>Nie zaznaczono żadnego dnia, więc dzwonek tego zdarzenia nigdy nie zadzwoni.</translation>
    </message>
    <message>
        <source>No audio file is chosen, so this event never rings.</source>
        <translation>Nie wybrano pliku dźwiękowego, więc dzwonek tego zdarzenia nigdy nie zadzwoni.</translation>
    </message>
    <message>
        <source>It has no time of day, so this event never rings.</source>
        <translation>Zdarzenie nie ma ustawionej godziny, więc jego dzwonek nigdy nie zadzwoni.</translation>
    </message>
    <message>
        <source>%1 is not a time of day: the seconds of a day run from 0 to 86399 (23:59:59).</source>
        <translation>%1 nie jest prawidłową godziną: sekundy doby liczy się od 0 do 86399 (23:59:59).</translation>
    </message>
    <message>
        <source>the clock went from %1 to %2</source>
        <translation>zegar przeskoczył z %1 na %2</translation>
    </message>
    <message>
        <source>the clock skipped this hour for daylight saving time</source>
        <translation>zegar pominął tę godzinę przy zmianie czasu na letni</translation>
    </message>
    <message>
        <source>no tick came at its second (the clock was set, or the machine was asleep or busy)</source>
        <translation>w wyznaczonej sekundzie program nie otrzymał sygnału zegara (zegar został przestawiony albo komputer był uśpiony lub zajęty)</translation>
    </message>
    <message>
        <source>its file did not open within %1 seconds of its time (a slow disk or network share?)</source>
        <translation>nie udało się otworzyć pliku w ciągu %1 s od wyznaczonej godziny (wolny dysk lub udział sieciowy?)</translation>
    </message>
    <message>
        <source>its file took that long to open</source>
        <translation>tyle trwało otwieranie pliku</translation>
    </message>
    <message>
        <source>its output did not start it within %1 seconds of its time</source>
        <translation>wyjście nie rozpoczęło odtwarzania w ciągu %1 s od wyznaczonej godziny</translation>
    </message>
    <message>
        <source>its output was not ready at its second</source>
        <translation>wyjście nie było gotowe w wyznaczonej sekundzie</translation>
    </message>
    <message>
        <source>by %1 s; %2</source>
        <extracomment>How late a bell rang, then why: &quot;by 2.7 s; its file took that long to open&quot;</extracomment>
        <translation>o %1 s; %2</translation>
    </message>
    <message>
        <source>after %1 s; %2</source>
        <extracomment>When a bell was cut short, then why: &quot;after 3.0 s; its output … went away&quot;</extracomment>
        <translation>po %1 s; %2</translation>
    </message>
    <message>
        <source>Could not ring at %1: %2</source>
        <translation>Dzwonek nie zadzwonił (%1): %2</translation>
    </message>
    <message>
        <source>Missed at %1: %2</source>
        <translation>Dzwonek pominięty (%1): %2</translation>
    </message>
    <message>
        <source>Rang late at %1: %2</source>
        <translation>Dzwonek zadzwonił z opóźnieniem (%1): %2</translation>
    </message>
    <message>
        <source>Cut short at %1: %2</source>
        <translation>Dzwonek przerwany (%1): %2</translation>
    </message>
    <message>
        <source>No bell in the next 7 days</source>
        <translation>Brak dzwonków w ciągu najbliższych 7 dni</translation>
    </message>
    <message>
        <source>Next: %1 at %2, in %3</source>
        <extracomment>The next bell: event, time (a weekday before it when not today), how long until it</extracomment>
        <translation>Następny dzwonek: %1 – %2, za %3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long until the next bell, in seconds</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>How long until the next bell, in minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>How long until the next bell, in hours and minutes</extracomment>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <extracomment>How long until the next bell, in days and hours</extracomment>
        <translation>%1 dni %2 godz.</translation>
    </message>
    <message>
        <source>Today is a day off</source>
        <translation>Dziś jest dzień wolny</translation>
    </message>
    <message>
        <source>Today is a day off: %1</source>
        <translation>Dziś jest dzień wolny: %1</translation>
    </message>
    <message>
        <source>Today: %1 timetable</source>
        <translation>Dziś: plan „%1”</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events.</source>
        <translation>Aby edytować zdarzenia, wstrzymaj harmonogram.</translation>
    </message>
    <message>
        <source>The event is no longer there.</source>
        <translation>To zdarzenie już nie istnieje.</translation>
    </message>
    <message>
        <source>A timetable needs a name.</source>
        <translation>Plan musi mieć nazwę.</translation>
    </message>
    <message>
        <source>A timetable&apos;s name cannot begin or end with a space or hold a line break.</source>
        <translation>Nazwa planu nie może zaczynać się ani kończyć spacją, ani zawierać podziału wiersza.</translation>
    </message>
    <message>
        <source>There is a timetable &quot;%1&quot; already.</source>
        <translation>Plan „%1” już istnieje.</translation>
    </message>
    <message>
        <source>The Regular timetable keeps its name: it rings on every date the calendar gives no other.</source>
        <translation>Nazwy planu „Zwykły” nie można zmienić: obowiązuje on w każdym dniu, dla którego kalendarz nie wskazuje innego planu.</translation>
    </message>
    <message>
        <source>The Regular timetable cannot be deleted: it rings on every date the calendar gives no other.</source>
        <translation>Planu „Zwykły” nie można usunąć: obowiązuje on w każdym dniu, dla którego kalendarz nie wskazuje innego planu.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete that entry in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>Z planu „%1” korzysta wpis w kalendarzu: %2. Najpierw zmień lub usuń ten wpis.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete those entries in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>Z planu „%1” korzystają wpisy w kalendarzu: %2. Najpierw zmień lub usuń te wpisy.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move before midnight. Nothing was moved.</source>
        <translation>Zdarzenie „%1” o godzinie %2 przesunęłoby się przed północ, na poprzedni dzień. Niczego nie przesunięto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move past midnight. Nothing was moved.</source>
        <translation>Zdarzenie „%1” o godzinie %2 przesunęłoby się za północ, na następny dzień. Niczego nie przesunięto.</translation>
    </message>
    <message>
        <source>there is no timetable &quot;%1&quot;</source>
        <translation>nie ma planu „%1”</translation>
    </message>
    <message>
        <source>The calendar entry cannot be added: %1.</source>
        <translation>Nie można dodać wpisu do kalendarza: %1.</translation>
    </message>
    <message>
        <source>The calendar entry is no longer there.</source>
        <translation>Ten wpis w kalendarzu już nie istnieje.</translation>
    </message>
    <message>
        <source>The calendar entry cannot be changed so: %1.</source>
        <translation>Nie można w ten sposób zmienić wpisu w kalendarzu: %1.</translation>
    </message>
    <message>
        <source>The calendar entry &quot;%1&quot; is not understood and counts for nothing: %2</source>
        <translation>Wpis w kalendarzu „%1” jest nierozpoznany i nie jest brany pod uwagę: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not an entry Tavolin knows</source>
        <translation>&lt;%1&gt; nie jest wpisem znanym programowi Tavolin</translation>
    </message>
    <message>
        <source>it names no timetable</source>
        <translation>nie wskazuje żadnego planu</translation>
    </message>
    <message>
        <source>it has no From date</source>
        <translation>nie ma daty „Od”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>„%1” nie jest datą w formacie YYYY-MM-DD</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>kończy się przed rozpoczęciem</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>jest większy niż %1 MB</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>wydarzenie bez nazwy</translation>
    </message>
    <message>
        <source>the dates of %1 cannot be read (%2)</source>
        <translation>%1 ma daty, których nie można odczytać (%2)</translation>
    </message>
    <message>
        <source>%1 ends before it starts</source>
        <translation>%1 kończy się przed rozpoczęciem</translation>
    </message>
    <message>
        <source>it ends after the year 9999</source>
        <translation>kończy się po roku 9999</translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which an all-day event cannot (%2)</source>
        <translation>%1 powtarza się częściej niż raz dziennie, co jest niemożliwe dla wydarzenia całodniowego (%2)</translation>
    </message>
    <message>
        <source>its repeating events take too long to follow</source>
        <translation>przetwarzanie powtarzających się wydarzeń trwa zbyt długo</translation>
    </message>
    <message>
        <source>%1 repeats in a way that cannot be followed (%2)</source>
        <translation>%1 powtarza się według reguły, której nie da się przetworzyć (%2)</translation>
    </message>
    <message>
        <source>%1 repeats too often to be followed</source>
        <translation>%1 powtarza się zbyt często, by dało się to przetworzyć</translation>
    </message>
    <message>
        <source>its events repeat too often to be followed</source>
        <translation>wydarzenia w pliku powtarzają się zbyt często, by dało się je przetworzyć</translation>
    </message>
    <message>
        <source>it holds binary data, not calendar text</source>
        <translation>zawiera dane binarne, a nie tekst kalendarza</translation>
    </message>
    <message>
        <source>it is not UTF-8 text, as calendar files are</source>
        <translation>nie jest tekstem w kodowaniu UTF-8, wymaganym dla plików kalendarza</translation>
    </message>
    <message>
        <source>it is not a calendar (.ics) file, or it is incomplete</source>
        <translation>nie jest plikiem kalendarza (.ics) albo jest niekompletny</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>nie można go otworzyć: %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>the system names no folder for the program&apos;s data</source>
        <translation>system nie wskazuje folderu na dane programu</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>jest to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>jest to potok, a nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>jest to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>jest to gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes</source>
        <translation>ma ponad %1 bajtów</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file there is unchanged.</source>
        <translation>Nie udało się zapisać pliku %1: %2. Istniejący plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>it would hold more than %1 MB, and Tavolin would not read it back</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>miałby ponad %1 MB, a Tavolin nie wczytałby go ponownie</translation>
    </message>
    <message>
        <source>its entities make it larger than %1 MB</source>
        <translation>po rozwinięciu encji jego rozmiar przekracza %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a schedule Tavolin can read: %2 (line %3).</source>
        <translation>%1 nie jest plikiem harmonogramu, który Tavolin potrafi odczytać: %2 (wiersz %3).</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8 text</source>
        <translation>zawiera bajty, które nie są tekstem UTF-8</translation>
    </message>
    <message>
        <source>it has no root element</source>
        <translation>nie ma elementu głównego</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Tavolin leaves it where it is and will not save over it; until it can be read, Tavolin runs an empty schedule.</source>
        <translation>Nie udało się odczytać %1: %2. Tavolin zostawia ten plik na miejscu i nie będzie go nadpisywać; dopóki nie da się go odczytać, Tavolin działa z pustym harmonogramem.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a schedule file.</source>
        <translation>%1 to folder, a nie plik harmonogramu.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Nie udało się odczytać %1: %2.</translation>
    </message>
    <message>
        <source>%1 Tavolin leaves it as it is and will not save over it.</source>
        <extracomment>Follows the reason a schedule file given with --config cannot be read</extracomment>
        <translation>%1 Tavolin pozostawia ten plik bez zmian i nie będzie go nadpisywać.</translation>
    </message>
    <message>
        <source>%1 It could not be moved aside either; copy it somewhere safe before Tavolin saves over it.</source>
        <extracomment>Follows the reason settings.xml cannot be read</extracomment>
        <translation>%1 Nie udało się też zachować go pod inną nazwą; skopiuj go w bezpieczne miejsce, zanim Tavolin go nadpisze.</translation>
    </message>
    <message>
        <source>%1 It has been kept as %2, and Tavolin starts with an empty schedule.</source>
        <extracomment>Follows the reason settings.xml cannot be read; %2 is where it has been kept</extracomment>
        <translation>%1 Plik został zachowany jako %2, a Tavolin rozpoczyna pracę z pustym harmonogramem.</translation>
    </message>
    <message>
        <source>Could not save the schedule: %1 could not be read when Tavolin started, and saving would replace it.</source>
        <translation>Nie udało się zapisać harmonogramu: przy uruchamianiu programu Tavolin nie udało się odczytać %1, a zapis by go zastąpił.</translation>
    </message>
    <message>
        <source>rung by hand</source>
        <translation>uruchomione ręcznie</translation>
    </message>
    <message>
        <source>The event still plays; stop it first.</source>
        <translation>Zdarzenie nadal gra; najpierw je zatrzymaj.</translation>
    </message>
    <message>
        <source>another program changed it since Tavolin read it</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>inny program zmienił go, odkąd Tavolin go odczytał</translation>
    </message>
    <message>
        <source>%1 had been changed by another program since Tavolin read it. That version is kept as %2, and Tavolin&apos;s schedule is saved in its place.</source>
        <extracomment>%2 is where the other program&apos;s version of the schedule has been kept</extracomment>
        <translation>Inny program zmienił %1, odkąd Tavolin go odczytał. Tamta wersja została zachowana jako %2, a harmonogram programu Tavolin zapisano w jej miejscu.</translation>
    </message>
    <message>
        <source>its file ended after %1 s of the %2 s it says it holds</source>
        <extracomment>%1 and %2 are seconds, with one decimal</extracomment>
        <translation>plik skończył się po %1 s z %2 s, które według niego zawiera</translation>
    </message>
    <message>
        <source>its sound from before still played at its second, so it was not started again</source>
        <translation>poprzedni dźwięk jeszcze grał w jego sekundzie, więc nie uruchomiono go ponownie</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>udało się zapisać tylko %1 z jego %2 bajtów</translation>
    </message>
    <message>
        <source>%1 holds %2 sound, which Tavolin plays only from a file whose name ends in %3</source>
        <extracomment>%2 names a kind of sound file (&quot;FLAC&quot;), %3 the ending of its name (&quot;.flac&quot;)</extracomment>
        <translation>%1 zawiera dźwięk %2, który Tavolin odtwarza tylko z pliku o nazwie kończącej się na %3</translation>
    </message>
    <message>
        <source>its file was read too slowly: the sound broke off for %1 s in all</source>
        <extracomment>%1 is seconds, with one decimal</extracomment>
        <translation>plik był odczytywany zbyt wolno: dźwięk urywał się łącznie na %1 s</translation>
    </message>
    <message>
        <source>A network output needs a name</source>
        <translation>Wyjście sieciowe musi mieć nazwę</translation>
    </message>
    <message>
        <source>There is a network output &quot;%1&quot; already</source>
        <translation>Wyjście sieciowe „%1” już istnieje</translation>
    </message>
    <message>
        <source>%1: %2 is not a multicast address (224.0.0.0 to 239.255.255.255)</source>
        <extracomment>%2 is the address given, such as 192.168.1.20</extracomment>
        <translation>%1: %2 nie jest adresem multicast (od 224.0.0.0 do 239.255.255.255)</translation>
    </message>
    <message>
        <source>%1: the port %2 is not between 1 and 65535</source>
        <translation>%1: port %2 nie mieści się między 1 a 65535</translation>
    </message>
    <message>
        <source>%1: Tavolin cannot send &quot;%2&quot;; it sends PCMU, PCMA, G722 and L16</source>
        <translation>%1: Tavolin nie umie wysyłać „%2”; wysyła PCMU, PCMA, G722 i L16</translation>
    </message>
    <message>
        <source>%1: a packet time of %2 ms is not between 10 and 40 ms</source>
        <translation>%1: czas pakietu %2 ms nie mieści się między 10 a 40 ms</translation>
    </message>
    <message>
        <source>%1: a TTL of %2 is not between 1 and 255</source>
        <translation>%1: TTL %2 nie mieści się między 1 a 255</translation>
    </message>
    <message>
        <source>%1: a delay of %2 ms is not between 0 and 10000 ms</source>
        <translation>%1: opóźnienie %2 ms nie mieści się między 0 a 10000 ms</translation>
    </message>
    <message>
        <source>%1: this machine has no network card with the address %2</source>
        <translation>%1: ten komputer nie ma karty sieciowej o adresie %2</translation>
    </message>
    <message>
        <source>%1: cannot send to %2: %3</source>
        <extracomment>%3 is the system&apos;s own words, such as &quot;Network is unreachable&quot;</extracomment>
        <translation>%1: nie można wysłać do %2: %3</translation>
    </message>
    <message>
        <source>%1 is no longer among the network outputs</source>
        <translation>%1 nie należy już do wyjść sieciowych</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a kind of network output Tavolin sends to</source>
        <translation>&lt;%1&gt; nie jest rodzajem wyjścia sieciowego, do którego Tavolin wysyła</translation>
    </message>
    <message>
        <source>%1; bells play on the default output until it can be sent to.</source>
        <extracomment>%1 says why the network output cannot be sent to, and begins with its name</extracomment>
        <translation>%1; dopóki nie będzie można do niego wysyłać, dzwonki są odtwarzane na domyślnym wyjściu.</translation>
    </message>
    <message>
        <source>No sound server: only the network outputs can play (%1)</source>
        <translation>Brak serwera dźwięku: grać mogą tylko wyjścia sieciowe (%1)</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nazwa programu</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Wersja programu</translation>
    </message>
    <message>
        <source>© 2026 %1. All rights reserved.</source>
        <translation>© 2026 %1. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Updated at run-time</source>
        <translation>Uzupełniane podczas działania</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>TfmCalendar</name>
    <message>
        <source>No bells</source>
        <translation>Bez dzwonków</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <translation>Plan „%1”</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Winter break</source>
        <translation>Ferie zimowe</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Dzwonki</translation>
    </message>
    <message>
        <source>No bells (a day off)</source>
        <translation>Bez dzwonków (dzień wolny)</translation>
    </message>
    <message>
        <source>The %1 timetable</source>
        <translation>Plan „%1”</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Od</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Do</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nazwa</translation>
    </message>
    <message>
        <source>&amp;Rings</source>
        <translation>D&amp;zwonki</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Edytuj...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>No &amp;bells today</source>
        <translation>Dziś &amp;bez dzwonków</translation>
    </message>
    <message>
        <source>&amp;Use timetable today...</source>
        <translation>Inny &amp;plan na dziś...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>Adds the all-day events of an iCalendar file (.ics) as days off</source>
        <translation>Dodaje wydarzenia całodniowe z pliku iCalendar (.ics) jako dni wolne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Not understood: %1</source>
        <translation>Nie rozpoznano: %1</translation>
    </message>
    <message>
        <source>Kept in settings.xml as it is; its dates ring as if it were not there.</source>
        <translation>Zachowany bez zmian w pliku settings.xml; w dniach, których dotyczy, dzwonki działają tak, jakby go nie było.</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Już minął</translation>
    </message>
    <message>
        <source>Overlaps %1: on the dates they share, the entry that starts later rings.</source>
        <translation>Nakłada się na: %1. W dniach wspólnych obowiązuje wpis, który zaczyna się później.</translation>
    </message>
    <message>
        <source>Today is a day off already</source>
        <translation>Dziś jest już dzień wolny</translation>
    </message>
    <message>
        <source>Keeps every bell quiet today; delete the entry to undo it</source>
        <translation>Wycisza dziś wszystkie dzwonki; aby to cofnąć, usuń ten wpis</translation>
    </message>
    <message>
        <source>Today is a day off</source>
        <translation>Dziś jest dzień wolny</translation>
    </message>
    <message>
        <source>Rings another timetable today; delete the entry to undo it</source>
        <translation>Dziś obowiązuje inny plan; aby to cofnąć, usuń ten wpis</translation>
    </message>
    <message>
        <source>Add to the Calendar</source>
        <translation>Dodaj do kalendarza</translation>
    </message>
    <message>
        <source>Edit Calendar Entry</source>
        <translation>Edytuj wpis w kalendarzu</translation>
    </message>
    <message>
        <source>the entry that is not understood</source>
        <translation>nierozpoznany wpis</translation>
    </message>
    <message>
        <source>the day off from %1</source>
        <translation>dzień wolny od %1</translation>
    </message>
    <message>
        <source>the day off &quot;%1&quot;</source>
        <translation>dzień wolny „%1”</translation>
    </message>
    <message>
        <source>the %1 timetable from %2</source>
        <translation>plan „%1” od %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which rings the %2 timetable</source>
        <translation>wpis „%1”, który włącza plan „%2”</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Usunąć %1?</translation>
    </message>
    <message>
        <source>Import days off from a calendar</source>
        <translation>Importuj dni wolne z kalendarza</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Pliki iCalendar (*.ics);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Odczytywanie pliku %1…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Cannot import %1: its repeating events take too long to follow. Nothing was added.</source>
        <translation>Nie można zaimportować pliku %1: przetwarzanie powtarzających się wydarzeń trwa zbyt długo. Nic nie zostało dodane.</translation>
    </message>
    <message>
        <source>Cannot import %1: %2.</source>
        <translation>Nie można zaimportować pliku %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) off</source>
        <translation>
            <numerusform>%n dzień wolny</numerusform>
            <numerusform>%n dni wolne</numerusform>
            <numerusform>%n dni wolnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n entry/entries)</source>
        <extracomment>Follows the number of days off when they came in fewer calendar entries</extracomment>
        <translation>
            <numerusform> (%n wpis)</numerusform>
            <numerusform> (%n wpisy)</numerusform>
            <numerusform> (%n wpisów)</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
        <extracomment>%1 is the number of days off, %2 the calendar file&apos;s name</extracomment>
        <translation>Zaimportowano %1 z pliku %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list.</source>
        <extracomment>The number of calendar entries that were in the list before</extracomment>
        <translation>
            <numerusform>%n wpis był już na liście.</numerusform>
            <numerusform>%n wpisy były już na liście.</numerusform>
            <numerusform>%n wpisów było już na liście.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a time of day skipped: only all-day events become days off.</source>
        <extracomment>The number of calendar entries with a time of day</extracomment>
        <translation>
            <numerusform>Pominięto %n wydarzenie z określoną godziną: dniami wolnymi stają się tylko wydarzenia całodniowe.</numerusform>
            <numerusform>Pominięto %n wydarzenia z określoną godziną: dniami wolnymi stają się tylko wydarzenia całodniowe.</numerusform>
            <numerusform>Pominięto %n wydarzeń z określoną godziną: dniami wolnymi stają się tylko wydarzenia całodniowe.</numerusform>
        </translation>
    </message>
    <message>
        <source>No bells today</source>
        <translation>Dziś bez dzwonków</translation>
    </message>
    <message>
        <source>Use Timetable Today</source>
        <translation>Inny plan na dziś</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>There is no timetable but Regular yet. Make one with Timetable &gt; New Timetable first.</source>
        <translation>Poza planem „Zwykły” nie ma jeszcze żadnego planu. Najpierw utwórz go poleceniem Plan &gt; Nowy plan.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 (dziś)</translation>
    </message>
    <message>
        <source>Which timetable rings today (%1) instead of the one it would?</source>
        <translation>Który plan ma obowiązywać dziś (%1) zamiast planu przewidzianego na ten dzień?</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>This day off lasts %1 days, from %2 to %3: no bell rings on any of them. Is that right?</source>
        <extracomment>%1 is the number of days, %2 and %3 the first and the last</extracomment>
        <translation>Ten dzień wolny trwa %1 dni, od %2 do %3: w żadnym z nich nie zadzwoni dzwonek. Czy to się zgadza?</translation>
    </message>
    <message>
        <source>These dates last %1 days, from %2 to %3: the %4 timetable rings on each of them. Is that right?</source>
        <translation>Te daty obejmują %1 dni, od %2 do %3: w każdym z nich dzwoni plan „%4”. Czy to się zgadza?</translation>
    </message>
</context>
<context>
    <name>TfmEventProperties</name>
    <message>
        <source>Event Properties</source>
        <translation>Właściwości zdarzenia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Odsłuchaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot play it: %1</source>
        <translation>Nie można odtworzyć pliku: %1</translation>
    </message>
    <message>
        <source>Plays on</source>
        <translation>Odtwarzaj na</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Głośność:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Schedule&apos;s output</source>
        <translation>Wyjście harmonogramu</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (niepodłączone)</translation>
    </message>
</context>
<context>
    <name>TfmHistory</name>
    <message>
        <source>Rang late</source>
        <translation>Zadzwonił z opóźnieniem</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Przerwany</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Pominięty</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Zadzwonił</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A bell&apos;s result and why: &quot;Failed: the file … does not exist&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Bell history</source>
        <translation>Historia dzwonków</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>No bell has rung yet.</source>
        <translation>Żaden dzwonek jeszcze nie zadzwonił.</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Zapisywana w pliku %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>T&amp;imetable:</source>
        <translation>Pl&amp;an:</translation>
    </message>
    <message>
        <source>No events yet. Choose Event &gt; New Event, or press Insert, to add the first one.
Events are added and edited while the schedule is paused.</source>
        <translation>Nie ma jeszcze żadnych zdarzeń. Aby dodać pierwsze, wybierz Zdarzenie &gt; Nowe zdarzenie lub naciśnij Insert.
Zdarzenia można dodawać i edytować, gdy harmonogram jest wstrzymany.</translation>
    </message>
    <message>
        <source>&amp;Show Tavolin</source>
        <translation>&amp;Pokaż Tavolin</translation>
    </message>
    <message>
        <source>&amp;Hide Tavolin</source>
        <translation>&amp;Ukryj Tavolin</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nowe zdarzenie</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Usuń zdarzenie</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Edytuj zdarzenie</translation>
    </message>
    <message>
        <source>Pause Schedule</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Run Schedule</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Zatrzymaj wszystko</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Kalendarz...</translation>
    </message>
    <message>
        <source>Days off, and dates that ring another timetable (Ctrl+D)</source>
        <translation>Dni wolne i dni z innym planem (Ctrl+D)</translation>
    </message>
    <message>
        <source>&amp;New Timetable...</source>
        <translation>&amp;Nowy plan...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Zmień nazwę...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Usuń...</translation>
    </message>
    <message>
        <source>&amp;Shift Times...</source>
        <translation>&amp;Przesuń godziny...</translation>
    </message>
    <message>
        <source>&amp;Ring Now</source>
        <translation>&amp;Zadzwoń teraz</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>&amp;Zdarzenie</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Harmonogram</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>P&amp;lan</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historia...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Więcej poleceń</translation>
    </message>
    <message>
        <source>Try again, close without saving, or go back to Tavolin?</source>
        <translation>Spróbować ponownie, zamknąć bez zapisywania czy wrócić do programu Tavolin?</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Close without saving? Changes since the last save will be lost.</source>
        <translation>Zamknąć bez zapisywania? Zmiany wprowadzone od ostatniego zapisu zostaną utracone.</translation>
    </message>
    <message>
        <source>%1 (not used: %2)</source>
        <translation>%1 (nieużywany: %2)</translation>
    </message>
    <message>
        <source>%1 ( Paused )</source>
        <extracomment>The window&apos;s title while the schedule is paused; %1 is Tavolin</extracomment>
        <translation>%1 (wstrzymany)</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events</source>
        <translation>Aby edytować zdarzenia, wstrzymaj harmonogram</translation>
    </message>
    <message>
        <source>There is no event yet</source>
        <translation>Nie ma jeszcze żadnego zdarzenia</translation>
    </message>
    <message>
        <source>The schedule is paused</source>
        <translation>Harmonogram jest wstrzymany</translation>
    </message>
    <message>
        <source>The schedule is running</source>
        <translation>Harmonogram działa</translation>
    </message>
    <message>
        <source>Add an event first</source>
        <translation>Najpierw dodaj zdarzenie</translation>
    </message>
    <message>
        <source>The Regular timetable is always there, under its own name</source>
        <translation>Plan „Zwykły” istnieje zawsze i zawsze pod tą samą nazwą</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>Nic nie jest odtwarzane</translation>
    </message>
    <message>
        <source>Paused: no bell rings until Run Schedule is pressed.</source>
        <translation>Wstrzymano: żaden dzwonek nie zadzwoni do czasu naciśnięcia przycisku „Uruchom”.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A failure in the tray: the event&apos;s name, then what became of its bell</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Last failure: %1</source>
        <translation>Ostatni błąd: %1</translation>
    </message>
    <message>
        <source>%1. No bell can be heard until sound is back.</source>
        <translation>%1. Żaden dzwonek nie będzie słyszalny, dopóki dźwięk nie wróci.</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot; at %2?</source>
        <translation>Usunąć zdarzenie „%1” o godzinie %2?</translation>
    </message>
    <message>
        <source>It has no events.</source>
        <translation>Nie zawiera żadnych zdarzeń.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n event(s) go with it.</source>
        <translation>
            <numerusform>Razem z nim zostanie usunięte %n zdarzenie.</numerusform>
            <numerusform>Razem z nim zostaną usunięte %n zdarzenia.</numerusform>
            <numerusform>Razem z nim zostanie usuniętych %n zdarzeń.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the timetable &quot;%1&quot;? %2</source>
        <translation>Usunąć plan „%1”? %2</translation>
    </message>
    <message>
        <source>New Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Nowe</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Pause Schedule</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Run Schedule</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Stop All</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Zatrzymaj wszystko</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Default Properties (Used For New Events)</source>
        <translation>Domyślne właściwości (dla nowych zdarzeń)</translation>
    </message>
    <message>
        <source>Select which audio output to play the sounds events though</source>
        <translation>Wybierz wyjście dźwięku, na którym mają być odtwarzane zdarzenia</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Wyjście dźwięku</translation>
    </message>
    <message>
        <source>Audio &amp;Output</source>
        <translation>&amp;Wyjście dźwięku</translation>
    </message>
    <message>
        <source>Minimise To Tray</source>
        <translation>Minimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Start Minimised</source>
        <translation>Uruchamiaj zminimalizowany</translation>
    </message>
    <message>
        <source>Start Tavolin when I log in</source>
        <translation>Uruchamiaj Tavolin po zalogowaniu</translation>
    </message>
    <message>
        <source>Adds Tavolin to the programs your desktop starts at login; Start Minimised then decides whether its window shows</source>
        <translation>Dodaje Tavolin do programów uruchamianych po zalogowaniu; opcja „Uruchamiaj zminimalizowany” decyduje wtedy, czy jego okno będzie widoczne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network Outputs (IP Speakers)</source>
        <translation>Wyjścia sieciowe (głośniki IP)</translation>
    </message>
    <message>
        <source>Network outputs</source>
        <translation>Wyjścia sieciowe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Dodaj…</translation>
    </message>
    <message>
        <source>Add a network output</source>
        <translation>Dodaj wyjście sieciowe</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>&amp;Zmień…</translation>
    </message>
    <message>
        <source>Change the network output</source>
        <translation>Zmień wyjście sieciowe</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Remove the network output</source>
        <translation>Usuń wyjście sieciowe</translation>
    </message>
    <message>
        <source>Send a &amp;test tone</source>
        <translation>Wyślij &amp;ton testowy</translation>
    </message>
    <message>
        <source>Send a test tone</source>
        <translation>Wyślij ton testowy</translation>
    </message>
    <message>
        <source>Plays a short tone on the chosen output now, to hear it and how late it comes</source>
        <translation>Odtwarza teraz krótki ton na wybranym wyjściu, by je usłyszeć i sprawdzić, jak późno dociera</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Ton testowy</translation>
    </message>
    <message>
        <source>Why the network outputs cannot be taken</source>
        <translation>Dlaczego wyjścia sieciowe nie mogą zostać przyjęte</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Strony ustawień</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>Can be used</source>
        <translation>Można używać</translation>
    </message>
    <message>
        <source>Cannot be used: %1</source>
        <translation>Nie można używać: %1</translation>
    </message>
    <message>
        <source>No test tone: %1</source>
        <translation>Brak tonu testowego: %1</translation>
    </message>
    <message>
        <source>The test tone goes out once OK has saved this output.</source>
        <translation>Ton testowy wyjdzie, gdy OK zapisze to wyjście.</translation>
    </message>
    <message>
        <source>No test tone: &quot;%1&quot; is not among the outputs Tavolin plays on yet.</source>
        <translation>Brak tonu testowego: „%1” nie jest jeszcze wśród wyjść, na których gra Tavolin.</translation>
    </message>
    <message>
        <source>A test tone is playing on &quot;%1&quot;.</source>
        <translation>Na „%1” gra ton testowy.</translation>
    </message>
</context>
<context>
    <name>TimetableDialogs</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Exam day</source>
        <translation>Dzień egzaminu</translation>
    </message>
    <message>
        <source>New Timetable</source>
        <translation>Nowy plan</translation>
    </message>
    <message>
        <source>A &amp;copy of the events of &quot;%1&quot;</source>
        <translation>&amp;Kopia zdarzeń z planu „%1”</translation>
    </message>
    <message>
        <source>No &amp;events</source>
        <translation>&amp;Bez zdarzeń</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nazwa</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Początkowa zawartość</translation>
    </message>
    <message>
        <source>Rename Timetable</source>
        <translation>Zmień nazwę planu</translation>
    </message>
    <message>
        <source>The dates that use it in the calendar follow it.</source>
        <translation>Dni w kalendarzu, które korzystają z tego planu, zostaną odpowiednio zaktualizowane.</translation>
    </message>
    <message>
        <source>Shift Times</source>
        <translation>Przesuń godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>The unit after the number of minutes to shift by, with its space</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Moves every event of &quot;%1&quot; by this many minutes: later when the number is positive, earlier when it is negative.</source>
        <translation>Przesuwa wszystkie zdarzenia planu „%1” o podaną liczbę minut: na później, gdy liczba jest dodatnia, na wcześniej, gdy jest ujemna.</translation>
    </message>
    <message>
        <source>&amp;Move by</source>
        <translation>&amp;Przesuń o</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name the Regular timetable is shown by. Choose another one.</source>
        <translation>„%1” to już nazwa planu obowiązującego w pozostałe dni. Wybierz inną nazwę.</translation>
    </message>
</context>
<context>
    <name>Timetables</name>
    <message>
        <source>Regular</source>
        <extracomment>The name of the timetable every date rings unless the calendar gives it another</extracomment>
        <translation>Zwykły</translation>
    </message>
</context>
<context>
    <name>WebAdmin</name>
    <message>
        <source>New password for the web page: </source>
        <translation>Nowe hasło do strony internetowej: </translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>To samo hasło jeszcze raz: </translation>
    </message>
    <message>
        <source>No password was given; nothing changed.</source>
        <translation>Nie podano hasła; nic nie zmieniono.</translation>
    </message>
    <message>
        <source>The two passwords differ; nothing changed.</source>
        <translation>Hasła się różnią; nic nie zmieniono.</translation>
    </message>
    <message>
        <source>The password needs at least 8 characters; nothing changed.</source>
        <translation>Hasło musi mieć co najmniej 8 znaków; nic nie zmieniono.</translation>
    </message>
    <message>
        <source>The password is set (%1). The web page asks for it from now on; whoever logged in with the old one logs in again.</source>
        <translation>Hasło jest ustawione (%1). Strona internetowa pyta o nie od teraz; kto był zalogowany starym, loguje się ponownie.</translation>
    </message>
    <message>
        <source>This is the token &quot;%1&quot;; it is shown only now. Send it as &quot;Authorization: Bearer &lt;token&gt;&quot;.</source>
        <translation>To jest token „%1”; jest pokazywany tylko teraz. Wysyłaj go jako &quot;Authorization: Bearer &lt;token&gt;&quot;.</translation>
    </message>
    <message>
        <source>The token &quot;%1&quot; is revoked.</source>
        <translation>Token „%1” został unieważniony.</translation>
    </message>
    <message>
        <source>There are no API tokens.</source>
        <translation>Nie ma tokenów API.</translation>
    </message>
</context>
</TS>
