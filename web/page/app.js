'use strict';
// The page of a Tavolin bell machine: what rings next, what happened, the
// timetables and the calendar. Everything goes through the JSON API with the
// session's cookie; every change carries the CSRF token and the revision of
// the schedule the page last read.

const $ = (id) => document.getElementById(id);
const DAYS = ['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun'];
let csrf = '';
let revision = '';
let timetables = [];
let editing = null; // {timetable, event} while the event dialog is open
let editingEntry = null; // the calendar entry the form below the calendar changes, or null to add
let locale = undefined; // the bell machine's, once the status says it
let timeZone = undefined; // and its time zone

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

async function api(method, path, body) {
  const headers = { 'Accept': 'application/json' };
  if (method !== 'GET') {
    headers['X-CSRF-Token'] = csrf;
    if (revision) headers['If-Match'] = revision;
  }
  if (body !== undefined) headers['Content-Type'] = 'application/json';
  const r = await fetch(path, { method, headers, credentials: 'same-origin',
                                body: body === undefined ? undefined : JSON.stringify(body) });
  let data = null;
  try { data = await r.json(); } catch (e) { data = null; }
  if (r.status === 401) { showLogin(); throw new Error((data && data.error) || 'Log in first.'); }
  if (!r.ok) throw new Error((data && data.error) || ('The bell machine answered ' + r.status + '.'));
  return data;
}

function say(error) {
  $('message').textContent = error ? error.message || String(error) : '';
}

async function act(work) {
  try {
    say(null);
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
  try {
    const [status, history, tts, calendar] = await Promise.all([
      api('GET', '/api/status'), api('GET', '/api/history?limit=20'),
      api('GET', '/api/timetables'), api('GET', '/api/calendar')]);
    revision = status.revision;
    timetables = tts;
    renderStatus(status);
    renderHistory(history);
    renderTimetables(tts, status);
    renderCalendar(calendar, tts);
  } catch (e) {
    if (!$('app').hidden) say(e);
  }
}

function renderStatus(s) {
  locale = s.locale;
  timeZone = s.timeZone || undefined;
  document.title = 'Tavolin – ' + s.host;
  $('host').textContent = '· ' + s.host;
  $('clock').textContent = new Date(s.now).toLocaleString(locale, { timeZone });
  $('state').textContent = s.paused ? 'Paused' : 'Running';
  $('next').textContent = s.next;
  $('today').textContent = s.today.dayOff !== undefined ? 'Today is a day off: ' + s.today.dayOff
                           : 'Today rings the timetable ' + s.today.timetable + '.';
  $('sound').textContent = s.soundProblem;
  $('pause').disabled = s.paused;
  $('run').disabled = !s.paused;
  const outputs = $('outputs');
  outputs.replaceChildren();
  if (!s.outputs.length) outputs.append(el('li', 'No output is connected.', 'none'));
  for (const o of s.outputs) {
    const li = el('li', o.name + (o.connected ? '' : ' (not connected)'), o.connected ? '' : 'gone');
    if (o.name === s.chosenOutput) li.append(el('span', ' · the schedule\'s output'));
    outputs.append(li);
  }
}

function renderHistory(entries) {
  const body = $('history').tBodies[0];
  body.replaceChildren();
  if (!entries.length) {
    const td = el('td', 'No bell has rung yet.', 'none');
    td.colSpan = 3;
    body.insertRow().append(td);
  }
  for (const h of entries) {
    const tr = el('tr');
    tr.append(el('td', new Date(h.Due).toLocaleString(locale, { timeZone })));
    tr.append(el('td', h.Name + (h.Timetable && h.Timetable !== 'Regular' ? ' (' + h.Timetable + ')' : '')));
    const what = h.Outcome + (h.Reason ? ': ' + h.Reason : '');
    tr.append(el('td', what, h.Outcome === 'Rang' ? '' : (h.Outcome === 'Rang late' ? 'late' : 'failed')));
    body.append(tr);
  }
}

function renderTimetables(tts, status) {
  const box = $('timetables');
  box.replaceChildren();
  const failures = new Map(status.failures.map((f) => [f.id, f.failure]));
  for (const t of tts) {
    const h = el('h3', t.Name);
    const table = el('table');
    table.dataset.timetable = t.Name;
    const head = table.createTHead().insertRow();
    for (const c of ['Time', 'Name', 'Days', 'File', '']) head.append(el('th', c));
    const body = table.createTBody();
    for (const e of t.events) {
      const tr = body.insertRow();
      tr.dataset.id = e.id;
      tr.append(el('td', timeText(e.TimeSeconds)));
      const name = el('td', e.Name);
      if (failures.has(e.id)) name.append(el('div', failures.get(e.id), 'failed'));
      tr.append(name);
      tr.append(el('td', DAYS.map((d) => (e[d] ? d[0] : '·')).join(''), 'days'));
      const file = e.AudioFile.split('/').pop();
      tr.append(el('td', file + (e.Outputs.length ? ' (' + e.Outputs.join(', ') + ')' : '') +
                         (e.Volume !== 100 ? ' ' + e.Volume + ' %' : '')));
      const actions = el('td');
      actions.append(button('Ring now', () => act(() => api('POST', '/api/events/' + e.id + '/ring'))),
                     button('Edit', () => openEvent(t.Name, e)),
                     button('Delete', () => {
                       if (confirm('Delete the event "' + (e.Name || file) + '"?'))
                         act(() => api('DELETE', '/api/events/' + e.id));
                     }, 'danger'));
      tr.append(actions);
    }
    const tools = el('div', null, 'buttons');
    tools.append(button('New event', () => openEvent(t.Name, null)));
    const shift = el('input');
    shift.type = 'number';
    shift.value = '5';
    shift.setAttribute('aria-label', 'Minutes to shift ' + t.Name + ' by');
    tools.append(button('Shift by', () => act(() => api('POST', '/api/timetables/' + encodeURIComponent(t.Name) + '/shift',
                                                       { Minutes: Number(shift.value) }))), shift, el('span', 'minutes'));
    if (t.Name !== 'Regular')
      tools.append(button('Delete timetable', () => {
        if (confirm('Delete the timetable "' + t.Name + '"?'))
          act(() => api('DELETE', '/api/timetables/' + encodeURIComponent(t.Name)));
      }, 'danger'));
    box.append(h, table, tools);
  }
}

function renderCalendar(entries, tts) {
  const body = $('calendar').tBodies[0];
  body.replaceChildren();
  if (!entries.length) {
    const td = el('td', 'No days off and no special days.', 'none');
    td.colSpan = 4;
    body.insertRow().append(td);
  }
  for (const d of entries) {
    const tr = body.insertRow();
    tr.append(el('td', dateText(d.From) + (d.To && d.To !== d.From ? ' – ' + dateText(d.To) : '')));
    tr.append(el('td', d.Name));
    const what = d.Type === 'DayOff' ? 'No bells' : 'Rings ' + d.Timetable;
    tr.append(el('td', what + (d.Problem ? ' — ' + d.Problem : ''), d.Problem ? 'failed' : ''));
    const actions = el('td');
    actions.append(button('Edit', () => editEntry(d)),
                   button('Delete', () => act(() => api('DELETE', '/api/calendar/' + d.id)), 'danger'));
    tr.append(actions);
  }
  for (const select of [$('todayTimetable'), $('entryTimetable')]) {
    const chosen = select.value;
    select.replaceChildren(...tts.map((t) => { const o = el('option', t.Name); o.value = t.Name; return o; }));
    if (chosen) select.value = chosen;
  }
}

// The form below the calendar adds an entry, or changes `d` when given.
function editEntry(d) {
  editingEntry = d;
  $('entryType').value = d ? d.Type : 'DayOff';
  $('entryFrom').value = d ? d.From : '';
  $('entryTo').value = d && d.To !== d.From ? d.To : '';
  $('entryName').value = d ? d.Name : '';
  if (d && d.Timetable) $('entryTimetable').value = d.Timetable;
  $('entryTimetable').hidden = $('entryType').value !== 'SpecialDay';
  $('entrySubmit').textContent = d ? 'Save' : 'Add';
  $('entryCancel').hidden = !d;
  if (d) $('entryFrom').focus();
}

function today() {
  const d = new Date();
  return d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' + String(d.getDate()).padStart(2, '0');
}

function openEvent(timetable, e) {
  editing = { timetable, event: e };
  $('eventTitle').textContent = e ? 'Edit event' : 'New event in ' + timetable;
  const t = e ? e.TimeSeconds : null;
  $('evTime').value = t === null ? '' : [Math.floor(t / 3600), Math.floor(t / 60) % 60, t % 60]
    .map((n) => String(n).padStart(2, '0')).join(':');
  $('evName').value = e ? e.Name : '';
  for (const d of DAYS) $('ev' + d).checked = e ? e[d] : !['Sat', 'Sun'].includes(d);
  $('evFile').value = e ? e.AudioFile : '';
  $('evVolume').value = e ? e.Volume : 100;
  $('evOutputs').value = e ? e.Outputs.join('\n') : '';
  $('eventError').textContent = '';
  $('eventDialog').showModal();
}

async function saveEvent(ev) {
  ev.preventDefault();
  const [h, m, s] = $('evTime').value.split(':').map(Number);
  const body = { TimeSeconds: h * 3600 + m * 60 + (s || 0), Name: $('evName').value, AudioFile: $('evFile').value,
                 Volume: Number($('evVolume').value),
                 Outputs: $('evOutputs').value.split('\n').map((x) => x.trim()).filter((x) => x) };
  for (const d of DAYS) body[d] = $('ev' + d).checked;
  try {
    if (editing.event) await api('PUT', '/api/events/' + editing.event.id, body);
    else await api('POST', '/api/timetables/' + encodeURIComponent(editing.timetable) + '/events', body);
    $('eventDialog').close();
    await refresh();
  } catch (e) {
    $('eventError').textContent = e.message;
  }
}

async function start() {
  $('loginForm').addEventListener('submit', async (ev) => {
    ev.preventDefault();
    $('loginError').textContent = '';
    try {
      const r = await fetch('/api/login', { method: 'POST', credentials: 'same-origin',
                                            headers: { 'Content-Type': 'application/json' },
                                            body: JSON.stringify({ password: $('password').value }) });
      const data = await r.json();
      if (!r.ok) throw new Error(data.error);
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
    act(() => api('POST', '/api/calendar', { Type: 'DayOff', From: today(), Name: 'No bells today' })));
  $('useToday').addEventListener('click', () =>
    act(() => api('POST', '/api/calendar', { Type: 'SpecialDay', From: today(), Timetable: $('todayTimetable').value,
                                            Name: $('todayTimetable').value })));
  $('newTimetable').addEventListener('submit', (ev) => {
    ev.preventDefault();
    act(async () => { await api('POST', '/api/timetables', { Name: $('newTimetableName').value }); $('newTimetableName').value = ''; });
  });
  const showTimetable = () => { $('entryTimetable').hidden = $('entryType').value !== 'SpecialDay'; };
  $('entryType').addEventListener('change', showTimetable);
  showTimetable();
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
  setInterval(() => { if (!$('app').hidden && !$('eventDialog').open) refresh(); }, 5000);
}

start();
