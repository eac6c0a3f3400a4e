'use strict';
// The page of a Tavolin bell machine: what rings next, what happened, the
// timetables and the calendar. Everything goes through the JSON API with the
// session's cookie; every change carries the CSRF token and the revision of
// the schedule the page last read.
//
// The page reads everything again every 5 s and after each command. A redraw
// changes only what changed, in place: whatever the user is typing, has
// chosen or has open (a field, a form, a list, a selection of text) stays.

const $ = (id) => document.getElementById(id);
const DAYS = ['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun'];
let csrf = '';
let revision = '';
let status = null; // the last status read
let timetables = [];
let editing = null; // {timetable, event} while the event dialog is open
let editingEntry = null; // the calendar entry the form below the calendar changes, or null to add
let networkOutputs = []; // the network outputs as the file declares them, last read
let editingOutput = null; // the network output the form changes, or null to add
let locale = undefined; // the page's language, for dates, times and weekdays
let timeZone = undefined; // and its time zone
let clockBase = null; // {ms: the machine's time, at: performance.now() when it was read}
let clockTimer = 0;
let refreshes = 0; // started, so that an older answer never draws over a newer one
let drawn = 0;
let unreachable = false; // the last reading failed, and said so

// The page's own texts in the languages the program has, with the window's
// terms; English is the key. What the machine says (the next bell, a
// failure's reason, a refusal) comes as the machine writes it, and in the
// page's language where the machine has it (the …Shown fields).
const TEXTS = {
  de: {
    'The password is wrong.': 'Das Passwort ist falsch.', 'Too many failed logins; try again in a minute.': 'Zu viele fehlgeschlagene Anmeldungen; versuchen Sie es in einer Minute wieder.', 'No password is set on this machine: run tavolin --set-password there.': 'Auf diesem Rechner ist kein Passwort gesetzt: führen Sie dort tavolin --set-password aus.',
    'The bell machine does not answer.': 'Der Klingelrechner antwortet nicht.',
    'Regular': 'Regulär',
    '"%1" is the name the Regular timetable is shown by. Choose another one.':
      '„%1“ ist schon der Name des Klingelplans, der an allen übrigen Tagen gilt. Wählen Sie einen anderen Namen.',
    'Log out': 'Abmelden', 'Log in': 'Anmelden', 'Password': 'Passwort', 'Now': 'Jetzt',
    'Pause': 'Anhalten', 'Run': 'Starten', 'Stop All': 'Alle stoppen', 'Outputs': 'Ausgaben',
    'Last bells': 'Letzte Klingelzeichen', 'When': 'Wann', 'Event': 'Ereignis', 'What happened': 'Ergebnis',
    'Timetables': 'Klingelpläne', 'New timetable': 'Neuer Klingelplan', 'Add': 'Hinzufügen', 'Calendar': 'Kalender',
    'Dates': 'Tage', 'Name': 'Name', 'What': 'Was', 'No bells today': 'Heute kein Klingeln', '%1 today': 'Heute %1',
    'Use timetable': 'Klingelplan', 'today': 'heute verwenden', 'Add a day off or special day': 'Freien Tag oder Sondertag hinzufügen',
    'Day off': 'Freier Tag', 'Special day': 'Sondertag', 'From': 'Von', 'To': 'Bis', 'Cancel': 'Abbrechen',
    'Time': 'Zeit', 'Days': 'Wochentage', 'Audio file (on the bell machine)': 'Audiodatei (auf dem Klingelrechner)',
    'Volume': 'Lautstärke', 'Plays on': 'Spielt auf', 'Save': 'Speichern', 'Kind': 'Art', 'Timetable': 'Klingelplan',
    'Every day': 'Jeden Tag', 'No day ticked: it never rings': 'Kein Wochentag gewählt: Es klingelt nie',
    'The file %1 does not exist': 'Die Datei %1 existiert nicht', 'Log in first.': 'Bitte zuerst anmelden.',
    'The bell machine answered %1.': 'Der Klingelrechner antwortete %1.',
    'Paused: no bell rings until Run': 'Angehalten: Es klingelt erst nach „Starten“', 'Running': 'Läuft',
    'Playing: %1': 'Wird abgespielt: %1', 'Today is a day off: %1': 'Heute ist ein freier Tag: %1',
    'Today rings the timetable %1.': 'Heute gilt der Klingelplan %1.', 'No output is connected.': 'Keine Ausgabe ist verbunden.',
    '%1 (not connected)': '%1 (nicht verbunden)', "the schedule's output": 'Ausgabe des Zeitplans',
    'No bell has rung yet.': 'Es hat noch nicht geklingelt.', 'Rang': 'Geklingelt', 'Rang late': 'Verspätet geklingelt',
    'Failed': 'Fehlgeschlagen', 'Missed': 'Verpasst', 'Cut short': 'Vorzeitig beendet', 'New event': 'Neues Ereignis',
    'Shift by': 'Um', 'min': 'Min.', 'Shift': 'Verschieben', 'Delete timetable': 'Klingelplan löschen',
    'Delete the timetable "%1"?': 'Möchten Sie den Klingelplan „%1“ löschen?',
    'Shift by a whole number of minutes: 30 for later, -15 for earlier.':
      'Verschieben Sie um ganze Minuten: 30 für später, -15 für früher.',
    'Move every event of the timetable "%1" %2 minutes later?': 'Alle Ereignisse des Klingelplans „%1“ um %2 Min. später legen?',
    'Move every event of the timetable "%1" %2 minutes earlier?': 'Alle Ereignisse des Klingelplans „%1“ um %2 Min. früher legen?',
    'No events yet.': 'Es gibt noch kein Ereignis.', '(no name)': '(ohne Namen)', 'No file chosen': 'Keine Datei gewählt',
    'on': 'auf', 'Ring now': 'Jetzt klingeln', 'Edit': 'Ändern', 'Delete': 'Löschen',
    'Delete the event "%1"?': 'Möchten Sie das Ereignis „%1“ löschen?',
    'The entry "%1" was changed or deleted meanwhile; the form now adds a new entry.':
      'Der Eintrag „%1“ wurde inzwischen geändert oder gelöscht; das Formular fügt nun einen neuen Eintrag hinzu.',
    'No days off and no special days.': 'Keine freien Tage und keine Sondertage.', 'No bells': 'Kein Klingeln',
    'Rings %1': 'Klingelt nach %1', 'Change the entry "%1"': 'Eintrag „%1“ ändern', 'Save the change': 'Änderung speichern',
    "The schedule's output": 'Ausgabe des Zeitplans', 'Edit event': 'Ereignis ändern', 'New event in %1': 'Neues Ereignis in %1',
    '%1 on the bell machine.': '%1 (auf dem Klingelrechner).',
    'Saved. %1 on the bell machine: this bell cannot ring until it is there.':
      'Gespeichert. %1 (auf dem Klingelrechner): Dieses Ereignis kann erst klingeln, wenn sie da ist.',
    'Minutes to shift %1 by': 'Minuten, um die %1 verschoben wird',
    'Network outputs': 'Netzwerkausgaben', 'Sends to': 'Sendet an', 'State': 'Zustand',
    'Add a network output': 'Netzwerkausgabe hinzufügen', 'Change the network output "%1"': 'Netzwerkausgabe „%1“ ändern',
    'Multicast address': 'Multicast-Adresse', 'Port': 'Port', 'Codec': 'Codec', 'Network card (address)': 'Netzwerkkarte (Adresse)',
    'TTL': 'TTL', 'Delay (ms)': 'Verzögerung (ms)', 'Packet time (ms)': 'Paketdauer (ms)', 'Test tone': 'Testton',
    'Remove': 'Entfernen', 'Remove the network output "%1"?': 'Möchten Sie die Netzwerkausgabe „%1“ entfernen?',
    'No network outputs.': 'Keine Netzwerkausgaben.', 'Ready to send': 'Sendebereit',
    'A test tone plays on %1.': 'Auf %1 spielt ein Testton.', '%1 (network)': '%1 (Netzwerk)', 'via %1': 'über %1', 'network': 'Netzwerk',
  },
  pl: {
    'The password is wrong.': 'Hasło jest błędne.', 'Too many failed logins; try again in a minute.': 'Zbyt wiele nieudanych logowań; spróbuj ponownie za minutę.', 'No password is set on this machine: run tavolin --set-password there.': 'Na tym komputerze nie ustawiono hasła: uruchom tam tavolin --set-password.',
    'The bell machine does not answer.': 'Komputer dzwonków nie odpowiada.',
    'Regular': 'Zwykły',
    '"%1" is the name the Regular timetable is shown by. Choose another one.':
      '„%1” to już nazwa planu obowiązującego w pozostałe dni. Wybierz inną nazwę.',
    'Log out': 'Wyloguj', 'Log in': 'Zaloguj', 'Password': 'Hasło', 'Now': 'Teraz',
    'Pause': 'Wstrzymaj', 'Run': 'Uruchom', 'Stop All': 'Zatrzymaj wszystko', 'Outputs': 'Wyjścia',
    'Last bells': 'Ostatnie dzwonki', 'When': 'Kiedy', 'Event': 'Zdarzenie', 'What happened': 'Wynik',
    'Timetables': 'Plany', 'New timetable': 'Nowy plan', 'Add': 'Dodaj', 'Calendar': 'Kalendarz',
    'Dates': 'Dni', 'Name': 'Nazwa', 'What': 'Co', 'No bells today': 'Dziś bez dzwonków', '%1 today': '%1 (dziś)',
    'Use timetable': 'Plan', 'today': 'na dziś', 'Add a day off or special day': 'Dodaj dzień wolny lub dzień specjalny',
    'Day off': 'Dzień wolny', 'Special day': 'Dzień specjalny', 'From': 'Od', 'To': 'Do', 'Cancel': 'Anuluj',
    'Time': 'Godzina', 'Days': 'Dni tygodnia', 'Audio file (on the bell machine)': 'Plik dźwiękowy (na komputerze dzwonków)',
    'Volume': 'Głośność', 'Plays on': 'Odtwarzaj na', 'Save': 'Zapisz', 'Kind': 'Rodzaj', 'Timetable': 'Plan',
    'Every day': 'Codziennie', 'No day ticked: it never rings': 'Nie zaznaczono dnia: nigdy nie zadzwoni',
    'The file %1 does not exist': 'Plik %1 nie istnieje', 'Log in first.': 'Najpierw się zaloguj.',
    'The bell machine answered %1.': 'Komputer dzwonków odpowiedział %1.',
    'Paused: no bell rings until Run': 'Wstrzymano: żaden dzwonek nie zadzwoni do „Uruchom”', 'Running': 'Działa',
    'Playing: %1': 'Odtwarzanie: %1', 'Today is a day off: %1': 'Dziś jest dzień wolny: %1',
    'Today rings the timetable %1.': 'Dziś obowiązuje plan %1.', 'No output is connected.': 'Żadne wyjście nie jest podłączone.',
    '%1 (not connected)': '%1 (niepodłączone)', "the schedule's output": 'wyjście harmonogramu',
    'No bell has rung yet.': 'Żaden dzwonek jeszcze nie zadzwonił.', 'Rang': 'Zadzwonił', 'Rang late': 'Zadzwonił z opóźnieniem',
    'Failed': 'Błąd', 'Missed': 'Pominięty', 'Cut short': 'Przerwany', 'New event': 'Nowe zdarzenie',
    'Shift by': 'Przesuń o', 'min': 'min', 'Shift': 'Przesuń', 'Delete timetable': 'Usuń plan',
    'Delete the timetable "%1"?': 'Usunąć plan „%1”?',
    'Shift by a whole number of minutes: 30 for later, -15 for earlier.':
      'Przesuń o całkowitą liczbę minut: 30 na później, -15 na wcześniej.',
    'Move every event of the timetable "%1" %2 minutes later?': 'Przesunąć wszystkie zdarzenia planu „%1” o %2 min później?',
    'Move every event of the timetable "%1" %2 minutes earlier?': 'Przesunąć wszystkie zdarzenia planu „%1” o %2 min wcześniej?',
    'No events yet.': 'Nie ma jeszcze żadnego zdarzenia.', '(no name)': '(bez nazwy)', 'No file chosen': 'Nie wybrano pliku',
    'on': 'na', 'Ring now': 'Zadzwoń teraz', 'Edit': 'Edytuj', 'Delete': 'Usuń',
    'Delete the event "%1"?': 'Usunąć zdarzenie „%1”?',
    'The entry "%1" was changed or deleted meanwhile; the form now adds a new entry.':
      'Wpis „%1” został w międzyczasie zmieniony lub usunięty; formularz doda teraz nowy wpis.',
    'No days off and no special days.': 'Brak dni wolnych i dni specjalnych.', 'No bells': 'Bez dzwonków',
    'Rings %1': 'Dzwoni wg planu %1', 'Change the entry "%1"': 'Zmień wpis „%1”', 'Save the change': 'Zapisz zmianę',
    "The schedule's output": 'Wyjście harmonogramu', 'Edit event': 'Edytuj zdarzenie', 'New event in %1': 'Nowe zdarzenie w planie %1',
    '%1 on the bell machine.': '%1 (na komputerze dzwonków).',
    'Saved. %1 on the bell machine: this bell cannot ring until it is there.':
      'Zapisano. %1 (na komputerze dzwonków): ten dzwonek nie zadzwoni, dopóki pliku nie będzie.',
    'Minutes to shift %1 by': 'Minuty przesunięcia planu %1',
    'Network outputs': 'Wyjścia sieciowe', 'Sends to': 'Wysyła do', 'State': 'Stan',
    'Add a network output': 'Dodaj wyjście sieciowe', 'Change the network output "%1"': 'Zmień wyjście sieciowe „%1”',
    'Multicast address': 'Adres multicast', 'Port': 'Port', 'Codec': 'Kodek', 'Network card (address)': 'Karta sieciowa (adres)',
    'TTL': 'TTL', 'Delay (ms)': 'Opóźnienie (ms)', 'Packet time (ms)': 'Czas pakietu (ms)', 'Test tone': 'Ton testowy',
    'Remove': 'Usuń', 'Remove the network output "%1"?': 'Usunąć wyjście sieciowe „%1”?',
    'No network outputs.': 'Brak wyjść sieciowych.', 'Ready to send': 'Gotowe do wysyłania',
    'A test tone plays on %1.': 'Na wyjściu %1 gra ton testowy.', '%1 (network)': '%1 (sieć)', 'via %1': 'przez %1', 'network': 'sieć',
  },
  fr: {
    'The password is wrong.': 'Le mot de passe est faux.', 'Too many failed logins; try again in a minute.': 'Trop de connexions échouées ; réessayez dans une minute.', 'No password is set on this machine: run tavolin --set-password there.': 'Aucun mot de passe n’est défini sur cette machine : lancez-y tavolin --set-password.',
    'The bell machine does not answer.': 'L\'ordinateur des sonneries ne répond pas.',
    'Regular': 'Habituel',
    '"%1" is the name the Regular timetable is shown by. Choose another one.':
      '« %1 » est déjà le nom de l’horaire des autres jours. Choisissez-en un autre.',
    'Log out': 'Se déconnecter', 'Log in': 'Se connecter', 'Password': 'Mot de passe', 'Now': 'Maintenant',
    'Pause': 'Suspendre', 'Run': 'Lancer', 'Stop All': 'Tout arrêter', 'Outputs': 'Sorties',
    'Last bells': 'Dernières sonneries', 'When': 'Quand', 'Event': 'Événement', 'What happened': 'Résultat',
    'Timetables': 'Horaires', 'New timetable': 'Nouvel horaire', 'Add': 'Ajouter', 'Calendar': 'Calendrier',
    'Dates': 'Dates', 'Name': 'Nom', 'What': 'Quoi', 'No bells today': 'Pas de sonnerie aujourd\'hui', '%1 today': '%1 aujourd\'hui',
    'Use timetable': 'Horaire', 'today': 'pour aujourd\'hui', 'Add a day off or special day': 'Ajouter un jour de congé ou un jour spécial',
    'Day off': 'Jour de congé', 'Special day': 'Jour spécial', 'From': 'Début', 'To': 'Fin', 'Cancel': 'Annuler',
    'Time': 'Heure', 'Days': 'Jours de l\'événement', 'Audio file (on the bell machine)': 'Fichier audio (sur l\'ordinateur des sonneries)',
    'Volume': 'Volume', 'Plays on': 'Joue sur', 'Save': 'Enregistrer', 'Kind': 'Type', 'Timetable': 'Horaire',
    'Every day': 'Tous les jours', 'No day ticked: it never rings': 'Aucun jour coché : il ne sonne jamais',
    'The file %1 does not exist': 'Le fichier %1 n\'existe pas', 'Log in first.': 'Connectez-vous d\'abord.',
    'The bell machine answered %1.': 'L\'ordinateur des sonneries a répondu %1.',
    'Paused: no bell rings until Run': 'Suspendu : aucune sonnerie avant « Lancer »', 'Running': 'En marche',
    'Playing: %1': 'Lecture en cours : %1', 'Today is a day off: %1': 'Aujourd\'hui est un jour de congé : %1',
    'Today rings the timetable %1.': 'Aujourd\'hui sonne l\'horaire %1.', 'No output is connected.': 'Aucune sortie n\'est connectée.',
    '%1 (not connected)': '%1 (non connectée)', "the schedule's output": 'sortie du planning',
    'No bell has rung yet.': 'Aucune sonnerie n\'a encore retenti.', 'Rang': 'Sonné', 'Rang late': 'Sonné en retard',
    'Failed': 'Échec', 'Missed': 'Manqué', 'Cut short': 'Interrompu', 'New event': 'Nouvel événement',
    'Shift by': 'Décaler de', 'min': 'min', 'Shift': 'Décaler', 'Delete timetable': 'Supprimer l\'horaire',
    'Delete the timetable "%1"?': 'Supprimer l\'horaire « %1 » ?',
    'Shift by a whole number of minutes: 30 for later, -15 for earlier.':
      'Décalez d\'un nombre entier de minutes : 30 pour plus tard, -15 pour plus tôt.',
    'Move every event of the timetable "%1" %2 minutes later?': 'Décaler tous les événements de l\'horaire « %1 » de %2 min plus tard ?',
    'Move every event of the timetable "%1" %2 minutes earlier?': 'Décaler tous les événements de l\'horaire « %1 » de %2 min plus tôt ?',
    'No events yet.': 'Il n\'y a encore aucun événement.', '(no name)': '(sans nom)', 'No file chosen': 'Aucun fichier choisi',
    'on': 'sur', 'Ring now': 'Sonner', 'Edit': 'Modifier', 'Delete': 'Supprimer',
    'Delete the event "%1"?': 'Supprimer l\'événement « %1 » ?',
    'The entry "%1" was changed or deleted meanwhile; the form now adds a new entry.':
      'L\'entrée « %1 » a été modifiée ou supprimée entre-temps ; le formulaire ajoute maintenant une nouvelle entrée.',
    'No days off and no special days.': 'Aucun jour de congé ni jour spécial.', 'No bells': 'Aucune sonnerie',
    'Rings %1': 'Sonne l\'horaire %1', 'Change the entry "%1"': 'Modifier l\'entrée « %1 »', 'Save the change': 'Enregistrer la modification',
    "The schedule's output": 'Sortie du planning', 'Edit event': 'Modifier l\'événement', 'New event in %1': 'Nouvel événement dans %1',
    '%1 on the bell machine.': '%1 (sur l\'ordinateur des sonneries).',
    'Saved. %1 on the bell machine: this bell cannot ring until it is there.':
      'Enregistré. %1 (sur l\'ordinateur des sonneries) : cette sonnerie ne peut retentir tant qu\'il manque.',
    'Minutes to shift %1 by': 'Minutes de décalage de %1',
    'Network outputs': 'Sorties réseau', 'Sends to': 'Envoie à', 'State': 'État',
    'Add a network output': 'Ajouter une sortie réseau', 'Change the network output "%1"': 'Modifier la sortie réseau « %1 »',
    'Multicast address': 'Adresse multicast', 'Port': 'Port', 'Codec': 'Codec', 'Network card (address)': 'Carte réseau (adresse)',
    'TTL': 'TTL', 'Delay (ms)': 'Délai (ms)', 'Packet time (ms)': 'Durée de paquet (ms)', 'Test tone': 'Son d\'essai',
    'Remove': 'Retirer', 'Remove the network output "%1"?': 'Retirer la sortie réseau « %1 » ?',
    'No network outputs.': 'Aucune sortie réseau.', 'Ready to send': 'Prête à envoyer',
    'A test tone plays on %1.': 'Un son d\'essai joue sur %1.', '%1 (network)': '%1 (réseau)', 'via %1': 'par %1', 'network': 'réseau',
  },
  es: {
    'The password is wrong.': 'La contraseña es incorrecta.', 'Too many failed logins; try again in a minute.': 'Demasiados inicios de sesión fallidos; inténtelo de nuevo en un minuto.', 'No password is set on this machine: run tavolin --set-password there.': 'No hay ninguna contraseña en esta máquina: ejecute allí tavolin --set-password.',
    'The bell machine does not answer.': 'El equipo de los timbres no responde.',
    'Regular': 'Habitual',
    '"%1" is the name the Regular timetable is shown by. Choose another one.':
      '«%1» ya es el nombre del horario que rige los demás días. Elija otro nombre.',
    'Log out': 'Cerrar sesión', 'Log in': 'Iniciar sesión', 'Password': 'Contraseña', 'Now': 'Ahora',
    'Pause': 'Pausar', 'Run': 'Activar', 'Stop All': 'Detener todo', 'Outputs': 'Salidas',
    'Last bells': 'Últimos timbres', 'When': 'Cuándo', 'Event': 'Evento', 'What happened': 'Resultado',
    'Timetables': 'Horarios', 'New timetable': 'Nuevo horario', 'Add': 'Agregar', 'Calendar': 'Calendario',
    'Dates': 'Fechas', 'Name': 'Nombre', 'What': 'Qué', 'No bells today': 'Sin timbres hoy', '%1 today': 'Hoy: %1',
    'Use timetable': 'Horario', 'today': 'para hoy', 'Add a day off or special day': 'Agregar un día libre o un día especial',
    'Day off': 'Día libre', 'Special day': 'Día especial', 'From': 'Desde', 'To': 'Hasta', 'Cancel': 'Cancelar',
    'Time': 'Hora', 'Days': 'Días del evento', 'Audio file (on the bell machine)': 'Archivo de audio (en el equipo de los timbres)',
    'Volume': 'Volumen', 'Plays on': 'Suena en', 'Save': 'Guardar', 'Kind': 'Tipo', 'Timetable': 'Horario',
    'Every day': 'Todos los días', 'No day ticked: it never rings': 'Ningún día marcado: nunca suena',
    'The file %1 does not exist': 'El archivo %1 no existe', 'Log in first.': 'Inicie sesión primero.',
    'The bell machine answered %1.': 'El equipo de los timbres respondió %1.',
    'Paused: no bell rings until Run': 'En pausa: no suena ningún timbre hasta Activar', 'Running': 'Activa',
    'Playing: %1': 'Sonando: %1', 'Today is a day off: %1': 'Hoy es día libre: %1',
    'Today rings the timetable %1.': 'Hoy suena el horario %1.', 'No output is connected.': 'No hay ninguna salida conectada.',
    '%1 (not connected)': '%1 (no conectada)', "the schedule's output": 'salida de la programación',
    'No bell has rung yet.': 'Todavía no ha sonado ningún timbre.', 'Rang': 'Sonó', 'Rang late': 'Sonó tarde',
    'Failed': 'Falló', 'Missed': 'No sonó', 'Cut short': 'Se cortó', 'New event': 'Nuevo evento',
    'Shift by': 'Desplazar', 'min': 'min', 'Shift': 'Desplazar', 'Delete timetable': 'Eliminar horario',
    'Delete the timetable "%1"?': '¿Eliminar el horario "%1"?',
    'Shift by a whole number of minutes: 30 for later, -15 for earlier.':
      'Desplace un número entero de minutos: 30 para más tarde, -15 para más temprano.',
    'Move every event of the timetable "%1" %2 minutes later?': '¿Desplazar todos los eventos del horario "%1" %2 min más tarde?',
    'Move every event of the timetable "%1" %2 minutes earlier?': '¿Desplazar todos los eventos del horario "%1" %2 min más temprano?',
    'No events yet.': 'Todavía no hay ningún evento.', '(no name)': '(sin nombre)', 'No file chosen': 'Ningún archivo elegido',
    'on': 'en', 'Ring now': 'Sonar ahora', 'Edit': 'Editar', 'Delete': 'Eliminar',
    'Delete the event "%1"?': '¿Eliminar el evento "%1"?',
    'The entry "%1" was changed or deleted meanwhile; the form now adds a new entry.':
      'La entrada "%1" se cambió o eliminó mientras tanto; el formulario agregará ahora una entrada nueva.',
    'No days off and no special days.': 'No hay días libres ni días especiales.', 'No bells': 'Sin timbres',
    'Rings %1': 'Suena el horario %1', 'Change the entry "%1"': 'Cambiar la entrada "%1"', 'Save the change': 'Guardar el cambio',
    "The schedule's output": 'Salida de la programación', 'Edit event': 'Editar evento', 'New event in %1': 'Nuevo evento en %1',
    '%1 on the bell machine.': '%1 (en el equipo de los timbres).',
    'Saved. %1 on the bell machine: this bell cannot ring until it is there.':
      'Guardado. %1 (en el equipo de los timbres): este timbre no puede sonar hasta que esté allí.',
    'Minutes to shift %1 by': 'Minutos para desplazar %1',
    'Network outputs': 'Salidas de red', 'Sends to': 'Envía a', 'State': 'Estado',
    'Add a network output': 'Agregar una salida de red', 'Change the network output "%1"': 'Cambiar la salida de red "%1"',
    'Multicast address': 'Dirección multicast', 'Port': 'Puerto', 'Codec': 'Códec', 'Network card (address)': 'Tarjeta de red (dirección)',
    'TTL': 'TTL', 'Delay (ms)': 'Retardo (ms)', 'Packet time (ms)': 'Duración del paquete (ms)', 'Test tone': 'Tono de prueba',
    'Remove': 'Quitar', 'Remove the network output "%1"?': '¿Quitar la salida de red "%1"?',
    'No network outputs.': 'No hay salidas de red.', 'Ready to send': 'Lista para enviar',
    'A test tone plays on %1.': 'Suena un tono de prueba en %1.', '%1 (network)': '%1 (red)', 'via %1': 'por %1', 'network': 'red',
  },
  it: {
    'The password is wrong.': 'La password è sbagliata.', 'Too many failed logins; try again in a minute.': 'Troppi accessi non riusciti; riprova tra un minuto.', 'No password is set on this machine: run tavolin --set-password there.': 'Su questa macchina non è impostata alcuna password: esegui lì tavolin --set-password.',
    'The bell machine does not answer.': 'Il computer delle campanelle non risponde.',
    'Regular': 'Abituale',
    '"%1" is the name the Regular timetable is shown by. Choose another one.':
      '«%1» è già il nome dell\'orario degli altri giorni. Scegliere un altro nome.',
    'Log out': 'Esci', 'Log in': 'Accedi', 'Password': 'Password', 'Now': 'Adesso',
    'Pause': 'Pausa', 'Run': 'Avvia', 'Stop All': 'Ferma tutto', 'Outputs': 'Uscite',
    'Last bells': 'Ultime campanelle', 'When': 'Quando', 'Event': 'Evento', 'What happened': 'Esito',
    'Timetables': 'Orari', 'New timetable': 'Nuovo orario', 'Add': 'Aggiungi', 'Calendar': 'Calendario',
    'Dates': 'Date', 'Name': 'Nome', 'What': 'Cosa', 'No bells today': 'Nessuna campanella oggi', '%1 today': '%1 oggi',
    'Use timetable': 'Orario', 'today': 'per oggi', 'Add a day off or special day': 'Aggiungi un giorno festivo o un giorno speciale',
    'Day off': 'Giorno festivo', 'Special day': 'Giorno speciale', 'From': 'Dal', 'To': 'Al', 'Cancel': 'Annulla',
    'Time': 'Ora', 'Days': 'Giorni dell\'evento', 'Audio file (on the bell machine)': 'File audio (sul computer delle campanelle)',
    'Volume': 'Volume', 'Plays on': 'Suona su', 'Save': 'Salva', 'Kind': 'Tipo', 'Timetable': 'Orario',
    'Every day': 'Ogni giorno', 'No day ticked: it never rings': 'Nessun giorno selezionato: non suona mai',
    'The file %1 does not exist': 'Il file %1 non esiste', 'Log in first.': 'Accedi prima.',
    'The bell machine answered %1.': 'Il computer delle campanelle ha risposto %1.',
    'Paused: no bell rings until Run': 'In pausa: nessuna campanella fino ad Avvia', 'Running': 'Attiva',
    'Playing: %1': 'In riproduzione: %1', 'Today is a day off: %1': 'Oggi è un giorno festivo: %1',
    'Today rings the timetable %1.': 'Oggi suona l\'orario %1.', 'No output is connected.': 'Nessuna uscita è collegata.',
    '%1 (not connected)': '%1 (non collegata)', "the schedule's output": 'uscita della programmazione',
    'No bell has rung yet.': 'Non è ancora suonata nessuna campanella.', 'Rang': 'Suonata', 'Rang late': 'Suonata in ritardo',
    'Failed': 'Non riuscita', 'Missed': 'Saltata', 'Cut short': 'Interrotta', 'New event': 'Nuovo evento',
    'Shift by': 'Sposta di', 'min': 'min', 'Shift': 'Sposta', 'Delete timetable': 'Elimina orario',
    'Delete the timetable "%1"?': 'Eliminare l\'orario "%1"?',
    'Shift by a whole number of minutes: 30 for later, -15 for earlier.':
      'Sposta di un numero intero di minuti: 30 per dopo, -15 per prima.',
    'Move every event of the timetable "%1" %2 minutes later?': 'Spostare tutti gli eventi dell\'orario "%1" di %2 min più tardi?',
    'Move every event of the timetable "%1" %2 minutes earlier?': 'Spostare tutti gli eventi dell\'orario "%1" di %2 min prima?',
    'No events yet.': 'Non ci sono ancora eventi.', '(no name)': '(senza nome)', 'No file chosen': 'Nessun file scelto',
    'on': 'su', 'Ring now': 'Suona ora', 'Edit': 'Modifica', 'Delete': 'Elimina',
    'Delete the event "%1"?': 'Eliminare l\'evento "%1"?',
    'The entry "%1" was changed or deleted meanwhile; the form now adds a new entry.':
      'La voce "%1" è stata modificata o eliminata nel frattempo; il modulo ora aggiunge una voce nuova.',
    'No days off and no special days.': 'Nessun giorno festivo e nessun giorno speciale.', 'No bells': 'Nessuna campanella',
    'Rings %1': 'Suona l\'orario %1', 'Change the entry "%1"': 'Modifica la voce "%1"', 'Save the change': 'Salva la modifica',
    "The schedule's output": 'Uscita della programmazione', 'Edit event': 'Modifica evento', 'New event in %1': 'Nuovo evento in %1',
    '%1 on the bell machine.': '%1 (sul computer delle campanelle).',
    'Saved. %1 on the bell machine: this bell cannot ring until it is there.':
      'Salvato. %1 (sul computer delle campanelle): questa campanella non può suonare finché non c\'è.',
    'Minutes to shift %1 by': 'Minuti di spostamento di %1',
    'Network outputs': 'Uscite di rete', 'Sends to': 'Invia a', 'State': 'Stato',
    'Add a network output': 'Aggiungi un\'uscita di rete', 'Change the network output "%1"': 'Modifica l\'uscita di rete «%1»',
    'Multicast address': 'Indirizzo multicast', 'Port': 'Porta', 'Codec': 'Codec', 'Network card (address)': 'Scheda di rete (indirizzo)',
    'TTL': 'TTL', 'Delay (ms)': 'Ritardo (ms)', 'Packet time (ms)': 'Durata del pacchetto (ms)', 'Test tone': 'Tono di prova',
    'Remove': 'Rimuovi', 'Remove the network output "%1"?': 'Rimuovere l\'uscita di rete «%1»?',
    'No network outputs.': 'Nessuna uscita di rete.', 'Ready to send': 'Pronta a inviare',
    'A test tone plays on %1.': 'Su %1 suona un tono di prova.', '%1 (network)': '%1 (rete)', 'via %1': 'tramite %1', 'network': 'rete',
  },
  'pt-BR': {
    'The password is wrong.': 'A senha está errada.', 'Too many failed logins; try again in a minute.': 'Muitas tentativas de entrada falharam; tente de novo em um minuto.', 'No password is set on this machine: run tavolin --set-password there.': 'Não há senha definida nesta máquina: execute tavolin --set-password nela.',
    'The bell machine does not answer.': 'O computador dos sinais não responde.',
    'Regular': 'Normal',
    '"%1" is the name the Regular timetable is shown by. Choose another one.':
      '“%1” já é o nome do horário dos demais dias. Escolha outro nome.',
    'Log out': 'Sair', 'Log in': 'Entrar', 'Password': 'Senha', 'Now': 'Agora',
    'Pause': 'Pausar', 'Run': 'Ativar', 'Stop All': 'Parar tudo', 'Outputs': 'Saídas',
    'Last bells': 'Últimos sinais', 'When': 'Quando', 'Event': 'Evento', 'What happened': 'Resultado',
    'Timetables': 'Horários', 'New timetable': 'Novo horário', 'Add': 'Adicionar', 'Calendar': 'Calendário',
    'Dates': 'Datas', 'Name': 'Nome', 'What': 'O quê', 'No bells today': 'Sem sinais hoje', '%1 today': '%1 hoje',
    'Use timetable': 'Horário', 'today': 'para hoje', 'Add a day off or special day': 'Adicionar dia de folga ou dia especial',
    'Day off': 'Dia de folga', 'Special day': 'Dia especial', 'From': 'De', 'To': 'Até', 'Cancel': 'Cancelar',
    'Time': 'Hora', 'Days': 'Dias do evento', 'Audio file (on the bell machine)': 'Arquivo de áudio (no computador dos sinais)',
    'Volume': 'Volume', 'Plays on': 'Toca em', 'Save': 'Salvar', 'Kind': 'Tipo', 'Timetable': 'Horário',
    'Every day': 'Todos os dias', 'No day ticked: it never rings': 'Nenhum dia marcado: nunca toca',
    'The file %1 does not exist': 'O arquivo %1 não existe', 'Log in first.': 'Entre primeiro.',
    'The bell machine answered %1.': 'O computador dos sinais respondeu %1.',
    'Paused: no bell rings until Run': 'Em pausa: nenhum sinal toca até Ativar', 'Running': 'Ativa',
    'Playing: %1': 'Tocando: %1', 'Today is a day off: %1': 'Hoje é dia de folga: %1',
    'Today rings the timetable %1.': 'Hoje toca o horário %1.', 'No output is connected.': 'Nenhuma saída está conectada.',
    '%1 (not connected)': '%1 (não conectada)', "the schedule's output": 'saída da agenda',
    'No bell has rung yet.': 'Nenhum sinal tocou ainda.', 'Rang': 'Tocou', 'Rang late': 'Tocou atrasado',
    'Failed': 'Falhou', 'Missed': 'Não tocou', 'Cut short': 'Interrompido', 'New event': 'Novo evento',
    'Shift by': 'Deslocar', 'min': 'min', 'Shift': 'Deslocar', 'Delete timetable': 'Excluir horário',
    'Delete the timetable "%1"?': 'Excluir o horário "%1"?',
    'Shift by a whole number of minutes: 30 for later, -15 for earlier.':
      'Desloque um número inteiro de minutos: 30 para mais tarde, -15 para mais cedo.',
    'Move every event of the timetable "%1" %2 minutes later?': 'Deslocar todos os eventos do horário "%1" %2 min mais tarde?',
    'Move every event of the timetable "%1" %2 minutes earlier?': 'Deslocar todos os eventos do horário "%1" %2 min mais cedo?',
    'No events yet.': 'Ainda não há nenhum evento.', '(no name)': '(sem nome)', 'No file chosen': 'Nenhum arquivo escolhido',
    'on': 'em', 'Ring now': 'Tocar agora', 'Edit': 'Editar', 'Delete': 'Excluir',
    'Delete the event "%1"?': 'Excluir o evento "%1"?',
    'The entry "%1" was changed or deleted meanwhile; the form now adds a new entry.':
      'A entrada "%1" foi alterada ou excluída nesse meio-tempo; o formulário agora adiciona uma entrada nova.',
    'No days off and no special days.': 'Nenhum dia de folga e nenhum dia especial.', 'No bells': 'Sem sinais',
    'Rings %1': 'Toca o horário %1', 'Change the entry "%1"': 'Alterar a entrada "%1"', 'Save the change': 'Salvar a alteração',
    "The schedule's output": 'Saída da agenda', 'Edit event': 'Editar evento', 'New event in %1': 'Novo evento em %1',
    '%1 on the bell machine.': '%1 (no computador dos sinais).',
    'Saved. %1 on the bell machine: this bell cannot ring until it is there.':
      'Salvo. %1 (no computador dos sinais): este sinal não pode tocar até que ele esteja lá.',
    'Minutes to shift %1 by': 'Minutos para deslocar %1',
    'Network outputs': 'Saídas de rede', 'Sends to': 'Envia para', 'State': 'Estado',
    'Add a network output': 'Adicionar uma saída de rede', 'Change the network output "%1"': 'Alterar a saída de rede "%1"',
    'Multicast address': 'Endereço multicast', 'Port': 'Porta', 'Codec': 'Codec', 'Network card (address)': 'Placa de rede (endereço)',
    'TTL': 'TTL', 'Delay (ms)': 'Atraso (ms)', 'Packet time (ms)': 'Duração do pacote (ms)', 'Test tone': 'Tom de teste',
    'Remove': 'Remover', 'Remove the network output "%1"?': 'Remover a saída de rede "%1"?',
    'No network outputs.': 'Nenhuma saída de rede.', 'Ready to send': 'Pronta para enviar',
    'A test tone plays on %1.': 'Um tom de teste toca em %1.', '%1 (network)': '%1 (rede)', 'via %1': 'via %1', 'network': 'rede',
  },
};

// The first language the browser asks for that the page has, else English.
const LANGUAGE = (() => {
  for (const asked of navigator.languages || [navigator.language]) {
    const base = asked.toLowerCase().split('-')[0];
    if (base === 'en') return 'en';
    const had = Object.keys(TEXTS).find((k) => k.toLowerCase() === asked.toLowerCase()) ||
                Object.keys(TEXTS).find((k) => k.toLowerCase().split('-')[0] === base);
    if (had) return had;
  }
  return 'en';
})();

// `text` in the page's language, %1, %2… filled from `args`.
function t(text, ...args) {
  const said = (TEXTS[LANGUAGE] || {})[text] || text;
  return said.replace(/%(\d)/g, (all, n) => (args[n - 1] !== undefined ? String(args[n - 1]) : all));
}

// A timetable's name as the window shows it: Regular in the page's language.
// The API and the file keep "Regular".
function shown(timetable) {
  return timetable === 'Regular' ? t('Regular') : timetable;
}

// The texts written in index.html, and the weekdays as the language names them.
function translatePage() {
  document.documentElement.lang = LANGUAGE;
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    const text = n.nodeValue.trim();
    if (text && t(text) !== text) n.nodeValue = n.nodeValue.replace(text, t(text));
  }
  for (const e of document.querySelectorAll('[aria-label]')) e.setAttribute('aria-label', t(e.getAttribute('aria-label')));
  DAYS.forEach((d, i) => {
    const box = $('ev' + d);
    box.nextSibling.nodeValue = ' ' + dayName(i);
    box.setAttribute('aria-label', new Date(2024, 0, 1 + i).toLocaleDateString(locale, { weekday: 'long' }));
  });
}

function el(tag, text, cls) {
  const e = document.createElement(tag);
  if (text !== undefined && text !== null) e.textContent = text;
  if (cls) e.className = cls;
  return e;
}

function button(text, onClick, cls) {
  const b = el('button', text, cls);
  b.type = 'button';
  b.addEventListener('click', onClick);
  return b;
}

// Text set only when it differs: a text node set again loses the user's selection in it.
function setText(e, text) {
  if (e.textContent !== text) e.textContent = text;
}

// Calls `build` for `e` only when `data` differs from what `e` was built from.
function drawOnce(e, data, build) {
  const sig = JSON.stringify(data);
  if (e.dataset.sig === sig) return;
  e.dataset.sig = sig;
  build();
}

// The rows of `body` for `items` ({key, data}), in their order. A row whose
// data did not change is kept as it is, with its focus and selection.
function syncRows(body, items, build) {
  const old = new Map([...body.rows].map((r) => [r.dataset.key, r]));
  let at = 0;
  for (const { key, data } of items) {
    const sig = JSON.stringify(data);
    let row = old.get(key);
    old.delete(key);
    if (!row || row.dataset.sig !== sig) {
      const fresh = build(data);
      fresh.dataset.key = key;
      fresh.dataset.sig = sig;
      if (row) row.replaceWith(fresh);
      row = fresh;
    }
    if (body.rows[at] !== row) body.insertBefore(row, body.rows[at] || null);
    at++;
  }
  for (const r of old.values()) r.remove();
}

// Keys for items that may repeat (two equal lines of the history).
function keyed(items, keyOf) {
  const seen = new Map();
  return items.map((data) => {
    const k = keyOf(data);
    const n = (seen.get(k) || 0) + 1;
    seen.set(k, n);
    return { key: k + '#' + n, data };
  });
}

function emptyRow(text, columns) {
  const tr = el('tr');
  const td = el('td', text, 'none');
  td.colSpan = columns;
  tr.append(td);
  return tr;
}

// A time zone the browser does not know falls back to the browser's own.
function format(date, options, how) {
  try {
    return date[how](locale, { ...options, timeZone });
  } catch (e) {
    return date[how](locale, options);
  }
}

function timeText(seconds) {
  if (seconds === null || seconds === undefined) return '—';
  const d = new Date(2000, 0, 1, Math.floor(seconds / 3600), Math.floor(seconds / 60) % 60, seconds % 60);
  return d.toLocaleTimeString(locale, { hour: '2-digit', minute: '2-digit', second: '2-digit' });
}

function dateText(iso) {
  if (!iso) return '';
  const [y, m, d] = iso.split('-').map(Number);
  return new Date(y, m - 1, d).toLocaleDateString(locale, { day: 'numeric', month: 'short', year: 'numeric' });
}

function dayName(i) {
  return new Date(2024, 0, 1 + i).toLocaleDateString(locale, { weekday: 'short' }); // 1 Jan 2024 was a Monday
}

// "Mon–Fri", "Mon, Wed, Sat": three days or more in a row as a range.
function daysText(e) {
  const on = DAYS.map((d) => e[d]);
  if (on.every(Boolean)) return t('Every day');
  if (!on.some(Boolean)) return t('No day ticked: it never rings');
  const parts = [];
  for (let i = 0; i < 7; i++) {
    if (!on[i]) continue;
    let j = i;
    while (j + 1 < 7 && on[j + 1]) j++;
    if (j - i >= 2) parts.push(dayName(i) + '–' + dayName(j));
    else for (let k = i; k <= j; k++) parts.push(dayName(k));
    i = j;
  }
  return parts.join(', ');
}

function missingText(file) {
  return t('The file %1 does not exist', file);
}

async function api(method, path, body) {
  // The machine's own texts (the next bell, a failure's reason) come in the page's language too.
  const headers = { 'Accept': 'application/json', 'X-Tavolin-Language': LANGUAGE };
  if (method !== 'GET') {
    headers['X-CSRF-Token'] = csrf;
    if (revision) headers['If-Match'] = revision;
  }
  if (body !== undefined) headers['Content-Type'] = 'application/json';
  let r;
  try {
    r = await fetch(path, { method, headers, credentials: 'same-origin',
                            body: body === undefined ? undefined : JSON.stringify(body) });
  } catch (e) {
    throw new Error(t('The bell machine does not answer.'));
  }
  let data = null;
  try { data = await r.json(); } catch (e) { data = null; }
  const said = data && (data.errorShown || data.error);
  if (r.status === 401) { showLogin(); throw new Error(said || t('Log in first.')); }
  if (!r.ok) throw new Error(said || t('The bell machine answered %1.', r.status));
  return data;
}

function say(what) {
  $('message').textContent = !what ? '' : typeof what === 'string' ? what : what.message || String(what);
}

// A command, then the page drawn again at once from what the machine says now.
async function act(work) {
  try {
    say(null);
    unreachable = false;
    await work();
  } catch (e) {
    say(e);
  }
  await refresh();
}

function showLogin() {
  $('app').hidden = true;
  $('logout').hidden = true;
  $('login').hidden = false;
  $('password').focus();
}

async function showApp() {
  $('login').hidden = true;
  $('app').hidden = false;
  $('logout').hidden = false;
  await refresh();
}

async function refresh() {
  const mine = ++refreshes;
  try {
    const [s, history, tts, calendar, network] = await Promise.all([
      api('GET', '/api/status').then((x) => { x.readAt = performance.now(); return x; }),
      api('GET', '/api/history?limit=20'), api('GET', '/api/timetables'), api('GET', '/api/calendar'),
      api('GET', '/api/network-outputs')]);
    if (mine < drawn) return;
    drawn = mine;
    revision = s.revision;
    status = s;
    timetables = tts;
    renderStatus(s, tts);
    renderHistory(history);
    renderTimetables(tts, s);
    renderCalendar(calendar, tts);
    renderNetworkOutputs(network.outputs);
    if (unreachable) { unreachable = false; say(null); }
  } catch (e) {
    if (!$('app').hidden) { unreachable = true; say(e); }
  }
}

// The machine's time, ticking on each second from the last status read.
function tickClock() {
  clearTimeout(clockTimer);
  if (!clockBase) return;
  const ms = clockBase.ms + (performance.now() - clockBase.at);
  setText($('clock'), format(new Date(ms), { weekday: 'short', day: 'numeric', month: 'short',
                                             hour: '2-digit', minute: '2-digit', second: '2-digit' }, 'toLocaleString'));
  clockTimer = setTimeout(tickClock, 1000 - (ms % 1000) + 5);
}

function renderStatus(s, tts) {
  timeZone = s.timeZone || undefined;
  clockBase = { ms: Date.parse(s.now), at: s.readAt };
  tickClock();
  document.title = 'Tavolin – ' + s.host;
  setText($('host'), '· ' + s.host);
  const state = $('state');
  setText(state, s.paused ? t('Paused: no bell rings until Run') : t('Running'));
  state.className = 'state ' + (s.paused ? 'paused' : 'running');
  document.body.classList.toggle('paused', s.paused);
  const playing = [];
  for (const tt of tts)
    for (const e of tt.events)
      if (e.Playing) playing.push((e.Name || e.AudioFile.split('/').pop()) + (tt.Name !== 'Regular' ? ' (' + shown(tt.Name) + ')' : ''));
  $('playing').hidden = !playing.length;
  setText($('playing'), '▶ ' + t('Playing: %1', playing.join(', ')));
  setText($('next'), s.nextShown || s.next);
  setText($('today'), s.today.dayOff !== undefined ? t('Today is a day off: %1', s.today.dayOff)
                      : t('Today rings the timetable %1.', shown(s.today.timetable)));
  setText($('sound'), s.soundProblemShown || s.soundProblem);
  $('pause').disabled = s.paused;
  $('run').disabled = !s.paused;
  const outputs = $('outputs');
  drawOnce(outputs, [s.outputs, s.chosenOutput], () => {
    outputs.replaceChildren();
    if (!s.outputs.length) outputs.append(el('li', t('No output is connected.'), 'none'));
    for (const o of s.outputs) {
      const name = o.nameShown || o.name; // "Default output" in the page's language
      const li = el('li', o.connected ? name : t('%1 (not connected)', name), o.connected ? '' : 'gone');
      if (o.kind === 'network') li.append(el('span', t('network'), 'tag'));
      if (o.name === s.chosenOutput) li.append(el('span', ' · ' + t('the schedule\'s output')));
      outputs.append(li);
    }
  });
}

function renderHistory(entries) {
  const body = $('history').tBodies[0];
  const items = keyed(entries, (h) => JSON.stringify(h));
  if (!items.length) items.push({ key: 'none', data: null });
  syncRows(body, items, (h) => {
    if (!h) return emptyRow(t('No bell has rung yet.'), 3);
    const tr = el('tr');
    tr.append(el('td', format(new Date(h.Due), {}, 'toLocaleString'), 'when'));
    tr.append(el('td', h.Name + (h.Timetable && h.Timetable !== 'Regular' ? ' (' + shown(h.Timetable) + ')' : ''), 'name'));
    const what = t(h.Outcome) + (h.Reason ? ': ' + (h.ReasonShown || h.Reason) : '');
    tr.append(el('td', what, 'wide ' + (h.Outcome === 'Rang' ? '' : (h.Outcome === 'Rang late' ? 'late' : 'failed'))));
    return tr;
  });
}

const blocks = new Map(); // timetable name → its part of the page, kept from redraw to redraw

function timetableBlock(name) {
  const root = el('div', null, 'timetable');
  const table = el('table', null, 'events');
  table.dataset.timetable = name;
  const head = table.createTHead().insertRow();
  for (const c of [t('Time'), t('Event'), '']) head.append(el('th', c));
  table.createTBody();
  const tools = el('div', null, 'buttons');
  tools.append(button(t('New event'), () => openEvent(name, null)));
  const shift = el('span', null, 'shift');
  const label = el('label', t('Shift by'));
  const minutes = el('input');
  minutes.type = 'number';
  minutes.value = '5';
  minutes.min = '-1439';
  minutes.max = '1439';
  minutes.className = 'minutes';
  minutes.setAttribute('aria-label', t('Minutes to shift %1 by', shown(name)));
  label.append(minutes);
  shift.append(label, t('min'), button(t('Shift'), () => shiftTimes(name, minutes)));
  tools.append(shift);
  if (name !== 'Regular')
    tools.append(button(t('Delete timetable'), () => {
      if (confirm(t('Delete the timetable "%1"?', shown(name))))
        act(() => api('DELETE', '/api/timetables/' + encodeURIComponent(name)));
    }, 'danger'));
  root.append(el('h3', shown(name)), table, tools);
  return { root, body: table.tBodies[0] };
}

function shiftTimes(name, field) {
  const m = Number(field.value);
  if (!field.value.trim() || !Number.isInteger(m) || m === 0) {
    say(t('Shift by a whole number of minutes: 30 for later, -15 for earlier.'));
    return;
  }
  const how = m > 0 ? 'Move every event of the timetable "%1" %2 minutes later?'
                    : 'Move every event of the timetable "%1" %2 minutes earlier?';
  if (!confirm(t(how, shown(name), Math.abs(m)))) return;
  act(() => api('POST', '/api/timetables/' + encodeURIComponent(name) + '/shift', { Minutes: m }));
}

function renderTimetables(tts, s) {
  const box = $('timetables');
  const failures = new Map(s.failures.map((f) => [f.id, f.failureShown || f.failure]));
  const connected = new Set(s.outputs.filter((o) => o.connected).flatMap((o) => [o.name, o.id].filter(Boolean)));
  const names = new Set(tts.map((tt) => tt.Name));
  for (const [name, b] of blocks)
    if (!names.has(name)) { b.root.remove(); blocks.delete(name); }
  tts.forEach((tt, i) => {
    let b = blocks.get(tt.Name);
    if (!b) { b = timetableBlock(tt.Name); blocks.set(tt.Name, b); }
    if (box.children[i] !== b.root) box.insertBefore(b.root, box.children[i] || null);
    const items = tt.events.map((e) => ({
      key: String(e.id),
      data: { e, failure: failures.get(e.id) || '', gone: e.Outputs.filter((o) => !connected.has(o)), locale },
    }));
    if (!items.length) items.push({ key: 'none', data: null });
    syncRows(b.body, items, (d) => (d ? eventRow(tt.Name, d) : emptyRow(t('No events yet.'), 3)));
  });
}

function eventRow(timetable, { e, failure, gone }) {
  const tr = el('tr');
  tr.dataset.id = e.id;
  if (e.Playing) tr.className = 'sounding';
  const time = el('td', null, 'time');
  if (e.Playing) time.append(el('span', '▶ ', 'play'));
  time.append(timeText(e.TimeSeconds));
  tr.append(time);
  const what = el('td', null, 'event');
  what.append(el('div', e.Name || t('(no name)'), e.Name ? 'name' : 'name none'));
  const details = el('div', null, 'details');
  const file = e.AudioFile.split('/').pop();
  details.append(daysText(e) + ' · ' + (file || t('No file chosen')));
  if (e.Outputs.length) {
    details.append(' · ' + t('on') + ' ');
    e.Outputs.forEach((o, i) => {
      if (i) details.append(', ');
      details.append(gone.includes(o) ? el('span', t('%1 (not connected)', outputName(o)), 'gone') : outputName(o));
    });
  }
  if (e.Volume !== 100) details.append(' · ' + e.Volume + ' %');
  what.append(details);
  const missing = e.FileMissing ? missingText(e.AudioFile) : '';
  if (missing) what.append(el('div', '⚠ ' + missing, 'failed'));
  if (failure && failure !== missing) what.append(el('div', '⚠ ' + failure, 'failed'));
  tr.append(what);
  const actions = el('td', null, 'actions');
  actions.append(button(t('Ring now'), () => act(() => api('POST', '/api/events/' + e.id + '/ring'))),
                 button(t('Edit'), () => openEvent(timetable, e)),
                 button(t('Delete'), () => {
                   if (confirm(t('Delete the event "%1"?', e.Name || file)))
                     act(() => api('DELETE', '/api/events/' + e.id));
                 }, 'danger'));
  tr.append(actions);
  return tr;
}

function sameEntry(a, b) {
  return a.Type === b.Type && a.From === b.From && a.To === b.To && a.Name === b.Name && a.Timetable === b.Timetable;
}

function renderCalendar(entries, tts) {
  // The entry being changed keeps its place in the form even when others
  // before it go (its id is its place in the list).
  if (editingEntry) {
    const same = entries.find((d) => sameEntry(d, editingEntry));
    if (same) {
      editingEntry = same;
    } else {
      say(t('The entry "%1" was changed or deleted meanwhile; the form now adds a new entry.', editingEntry.Name));
      editingEntry = null;
      showEntryMode();
    }
  }
  const items = entries.map((d) => ({ key: String(d.id), data: d }));
  if (!items.length) items.push({ key: 'none', data: null });
  syncRows($('calendar').tBodies[0], items, (d) => {
    if (!d) return emptyRow(t('No days off and no special days.'), 4);
    const tr = el('tr');
    tr.append(el('td', dateText(d.From) + (d.To && d.To !== d.From ? ' – ' + dateText(d.To) : ''), 'when'));
    tr.append(el('td', d.Name, 'name'));
    const what = d.Type === 'DayOff' ? t('No bells') : t('Rings %1', shown(d.Timetable));
    tr.append(el('td', what + (d.Problem ? ' — ' + d.Problem : ''), 'wide' + (d.Problem ? ' failed' : '')));
    const actions = el('td', null, 'actions');
    actions.append(button(t('Edit'), () => editEntry(d)),
                   button(t('Delete'), () => act(() => api('DELETE', '/api/calendar/' + d.id)), 'danger'));
    tr.append(actions);
    return tr;
  });
  for (const row of $('calendar').tBodies[0].rows)
    row.classList.toggle('editing', editingEntry !== null && row.dataset.key === String(editingEntry.id));
  // The lists change only when the timetables do: an open list stays open.
  for (const select of [$('todayTimetable'), $('entryTimetable')]) {
    drawOnce(select, tts.map((tt) => tt.Name), () => {
      const chosen = select.value;
      select.replaceChildren(...tts.map((tt) => { const o = el('option', shown(tt.Name)); o.value = tt.Name; return o; }));
      if (chosen && tts.some((tt) => tt.Name === chosen)) select.value = chosen;
    });
  }
}

// The network outputs, each with what keeps it from being sent to; the
// form below adds one, or changes the one chosen. Each change sends the
// whole list, as it was read with that one changed.
const NET_FIELDS = [['netName', 'Name'], ['netAddress', 'Address'], ['netPort', 'Port'], ['netCodec', 'Codec'],
                    ['netInterface', 'Interface'], ['netTtl', 'TTL'], ['netDelay', 'DelayMs'], ['netPacket', 'PacketMs']];

function renderNetworkOutputs(outputs) {
  networkOutputs = outputs;
  if (editingOutput) {
    const same = outputs.find((o) => o.Name === editingOutput.Name);
    if (same) {
      editingOutput = same;
    } else {
      say(t('The entry "%1" was changed or deleted meanwhile; the form now adds a new entry.', editingOutput.Name));
      editOutput(null);
    }
  }
  const items = outputs.map((o) => ({ key: o.Name, data: o }));
  if (!items.length) items.push({ key: 'none', data: null });
  syncRows($('networkOutputs').tBodies[0], items, (o) => {
    if (!o) return emptyRow(t('No network outputs.'), 4);
    const tr = el('tr');
    tr.append(el('td', o.Name, 'name'));
    let where = (o.Address || '') + (o.Port ? ':' + o.Port : '') + ' · ' + (o.Codec || 'PCMU');
    if (o.Interface) where += ' · ' + t('via %1', o.Interface);
    if (o.kind !== 'Multicast') where = '<' + o.kind + '> ' + where;
    tr.append(el('td', where, 'where'));
    tr.append(el('td', o.usable ? t('Ready to send') : '⚠ ' + (o.problemShown || o.problem), 'wide' + (o.usable ? '' : ' failed')));
    const actions = el('td', null, 'actions');
    const tone = button(t('Test tone'), () => act(async () => {
      await api('POST', '/api/outputs/' + encodeURIComponent(o.Name) + '/test-tone');
      say(t('A test tone plays on %1.', o.Name));
    }));
    tone.disabled = !o.usable;
    actions.append(tone, button(t('Edit'), () => editOutput(o)),
                   button(t('Remove'), () => {
                     if (confirm(t('Remove the network output "%1"?', o.Name)))
                       act(() => putOutputs(networkOutputs.filter((x) => x !== o).map((x) => ({ Name: x.Name }))));
                   }, 'danger'));
    tr.append(actions);
    return tr;
  });
  for (const row of $('networkOutputs').tBodies[0].rows)
    row.classList.toggle('editing', editingOutput !== null && row.dataset.key === editingOutput.Name);
}

// The list as the machine is to hold it: the others named only, so that
// each keeps what the file has of it.
function putOutputs(list) {
  return api('PUT', '/api/network-outputs', { outputs: list });
}

function editOutput(o) {
  editingOutput = o;
  const codec = $('netCodec');
  for (const [id, key] of NET_FIELDS) {
    const value = o && o[key] !== undefined ? o[key] : '';
    if (id === 'netCodec' && value && ![...codec.options].some((x) => x.value === value)) codec.append(el('option', value));
    $(id).value = id === 'netCodec' ? value || 'PCMU' : value;
  }
  $('networkMode').textContent = o ? t('Change the network output "%1"', o.Name) : t('Add a network output');
  $('networkSubmit').textContent = o ? t('Save the change') : t('Add');
  $('networkCancel').hidden = !o;
  $('networkError').textContent = '';
  for (const row of $('networkOutputs').tBodies[0].rows)
    row.classList.toggle('editing', o !== null && row.dataset.key === o.Name);
  if (o) {
    $('networkForm').scrollIntoView({ block: 'nearest' });
    $('netName').focus();
  }
}

async function saveOutput(ev) {
  ev.preventDefault();
  const changed = {};
  for (const [id, key] of NET_FIELDS) changed[key] = $(id).value.trim(); // empty: as Tavolin has it by default
  const was = editingOutput;
  if (was) changed.was = was.Name;
  const list = networkOutputs.map((x) => (x === was ? changed : { Name: x.Name }));
  if (!was) list.push(changed);
  $('networkError').textContent = '';
  try {
    await putOutputs(list);
    editOutput(null);
    say(null);
  } catch (e) {
    $('networkError').textContent = e.message;
  }
  await refresh();
}

function showEntryMode() {
  const d = editingEntry;
  $('entryMode').textContent = d ? t('Change the entry "%1"', d.Name || dateText(d.From)) : t('Add a day off or special day');
  $('entrySubmit').textContent = d ? t('Save the change') : t('Add');
  $('entryCancel').hidden = !d;
  $('entryTimetable').hidden = $('entryType').value !== 'SpecialDay';
  for (const row of $('calendar').tBodies[0].rows)
    row.classList.toggle('editing', d !== null && row.dataset.key === String(d.id));
}

// The form below the calendar adds an entry, or changes `d` when given.
function editEntry(d) {
  editingEntry = d;
  $('entryType').value = d ? d.Type : 'DayOff';
  $('entryFrom').value = d ? d.From : '';
  $('entryTo').value = d && d.To !== d.From ? d.To : '';
  $('entryName').value = d ? d.Name : '';
  if (d && d.Timetable) $('entryTimetable').value = d.Timetable;
  showEntryMode();
  if (d) {
    $('newEntry').scrollIntoView({ block: 'nearest' });
    $('entryFrom').focus();
  }
}

function today() {
  const d = new Date();
  return d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' + String(d.getDate()).padStart(2, '0');
}

// The outputs the machine has, to tick; one the event names that is not
// connected stays, marked. None ticked: the schedule's output.
function fillOutputs(chosen) {
  const box = $('evOutputs');
  box.replaceChildren(box.querySelector('legend') || el('legend', t('Plays on')));
  const add = (text, name, ticked, cls) => {
    const label = el('label', null, cls);
    const tick = el('input');
    tick.type = 'checkbox';
    tick.value = name;
    tick.checked = ticked;
    tick.addEventListener('change', () => outputTicked(tick));
    label.append(tick, ' ' + text);
    box.append(label);
  };
  add(t('The schedule\'s output'), '', !chosen.length);
  const connected = status ? status.outputs.filter((o) => o.connected) : [];
  for (const o of connected)
    add(o.kind === 'network' ? t('%1 (network)', o.name) : o.nameShown || o.name, outputRef(o),
        chosen.includes(outputRef(o)) || chosen.includes(o.name));
  const refs = connected.flatMap((o) => [o.name, o.id].filter(Boolean));
  for (const ref of chosen)
    if (!refs.includes(ref)) add(t('%1 (not connected)', outputName(ref)), ref, true, 'gone');
}

// What an event keeps of an output: the sound server's id where it has one
// (two cards alike are told apart by it), else its name.
function outputRef(o) {
  return o.id || o.name;
}

// An output an event names, as people know it.
function outputName(ref) {
  const o = status && status.outputs.find((x) => x.id === ref || x.name === ref);
  return o ? o.nameShown || o.name : ref;
}

function outputTicked(tick) {
  const ticks = [...$('evOutputs').querySelectorAll('input')];
  const schedules = ticks[0];
  if (tick === schedules && tick.checked) ticks.slice(1).forEach((x) => { x.checked = false; });
  else if (tick.checked) schedules.checked = false;
  if (!ticks.some((x) => x.checked)) schedules.checked = true;
}

function chosenOutputs() {
  return [...$('evOutputs').querySelectorAll('input')].filter((x) => x.checked && x.value).map((x) => x.value);
}

function openEvent(timetable, e) {
  editing = { timetable, event: e };
  $('eventTitle').textContent = e ? t('Edit event') : t('New event in %1', shown(timetable));
  const at = e ? e.TimeSeconds : null;
  $('evTime').value = at === null ? '' : [Math.floor(at / 3600), Math.floor(at / 60) % 60, at % 60]
    .map((n) => String(n).padStart(2, '0')).join(':');
  $('evName').value = e ? e.Name : '';
  for (const d of DAYS) $('ev' + d).checked = e ? e[d] : !['Sat', 'Sun'].includes(d);
  $('evFile').value = e ? e.AudioFile : '';
  $('evFileMissing').textContent = e && e.FileMissing ? t('%1 on the bell machine.', missingText(e.AudioFile)) : '';
  $('evVolume').value = e ? e.Volume : 100;
  fillOutputs(e ? e.Outputs : []);
  $('eventError').textContent = '';
  $('eventDialog').showModal();
}

async function saveEvent(ev) {
  ev.preventDefault();
  const [h, m, s] = $('evTime').value.split(':').map(Number);
  const body = { TimeSeconds: h * 3600 + m * 60 + (s || 0), Name: $('evName').value, AudioFile: $('evFile').value,
                 Volume: Number($('evVolume').value), Outputs: chosenOutputs() };
  for (const d of DAYS) body[d] = $('ev' + d).checked;
  try {
    const saved = editing.event ? await api('PUT', '/api/events/' + editing.event.id, body)
                                : await api('POST', '/api/timetables/' + encodeURIComponent(editing.timetable) + '/events', body);
    $('eventDialog').close();
    say(saved && saved.FileMissing ? t('Saved. %1 on the bell machine: this bell cannot ring until it is there.',
                                       missingText(saved.AudioFile)) : null);
    await refresh();
  } catch (e) {
    $('eventError').textContent = e.message;
  }
}

async function start() {
  locale = LANGUAGE === 'en' ? (navigator.languages || []).find((l) => /^en\b/i.test(l)) || 'en' : LANGUAGE;
  translatePage();
  $('loginForm').addEventListener('submit', async (ev) => {
    ev.preventDefault();
    $('loginError').textContent = '';
    try {
      const r = await fetch('/api/login', { method: 'POST', credentials: 'same-origin',
                                            headers: { 'Content-Type': 'application/json' },
                                            body: JSON.stringify({ password: $('password').value }) });
      const data = await r.json();
      if (!r.ok) throw new Error(t(data.error)); // the login's own refusals, in the page's language
      csrf = data.csrf;
      // Only the login gives it: kept for this tab, so that a reload stays logged in.
      sessionStorage.setItem('csrf', csrf);
      $('password').value = '';
      await showApp();
    } catch (e) {
      $('loginError').textContent = e.message;
    }
  });
  $('logout').addEventListener('click', async () => {
    await api('POST', '/api/logout').catch(() => {});
    sessionStorage.removeItem('csrf');
    csrf = '';
    showLogin();
  });
  $('pause').addEventListener('click', () => act(() => api('POST', '/api/pause')));
  $('run').addEventListener('click', () => act(() => api('POST', '/api/run')));
  $('stopAll').addEventListener('click', () => act(() => api('POST', '/api/stop-all')));
  $('noBellsToday').addEventListener('click', () =>
    act(() => api('POST', '/api/calendar', { Type: 'DayOff', From: today(), Name: t('No bells today') })));
  $('useToday').addEventListener('click', () =>
    act(() => api('POST', '/api/calendar', { Type: 'SpecialDay', From: today(), Timetable: $('todayTimetable').value,
                                            Name: t('%1 today', shown($('todayTimetable').value)) })));
  $('newTimetable').addEventListener('submit', (ev) => {
    ev.preventDefault();
    const name = $('newTimetableName').value.trim();
    // The name Regular is shown by here would show two of it.
    if (shown('Regular') !== 'Regular' && name.toLocaleLowerCase() === shown('Regular').toLocaleLowerCase()) {
      say(t('"%1" is the name the Regular timetable is shown by. Choose another one.', shown('Regular')));
      return;
    }
    act(async () => { await api('POST', '/api/timetables', { Name: name }); $('newTimetableName').value = ''; });
  });
  $('entryType').addEventListener('change', showEntryMode);
  showEntryMode();
  $('newEntry').addEventListener('submit', (ev) => {
    ev.preventDefault();
    const body = { Type: $('entryType').value, From: $('entryFrom').value, Name: $('entryName').value };
    if ($('entryTo').value) body.To = $('entryTo').value;
    if (body.Type === 'SpecialDay') body.Timetable = $('entryTimetable').value;
    const entry = editingEntry;
    act(async () => {
      if (entry) await api('PUT', '/api/calendar/' + entry.id, body);
      else await api('POST', '/api/calendar', body);
      editEntry(null);
    });
  });
  $('entryCancel').addEventListener('click', () => editEntry(null));
  $('networkForm').addEventListener('submit', saveOutput);
  $('networkCancel').addEventListener('click', () => editOutput(null));
  $('evFile').addEventListener('input', () => { $('evFileMissing').textContent = ''; });
  $('eventForm').addEventListener('submit', (ev) => {
    if (ev.submitter && ev.submitter.value === 'cancel') { $('eventDialog').close(); ev.preventDefault(); return; }
    saveEvent(ev);
  });

  csrf = sessionStorage.getItem('csrf') || '';
  const r = csrf ? await fetch('/api/session', { credentials: 'same-origin' }) : null;
  if (r && r.ok) {
    await showApp();
  } else {
    showLogin();
  }
  setInterval(() => { if (!$('app').hidden) refresh(); }, 5000);
}

start();
