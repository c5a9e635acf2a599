// Live tables of the club server: one WebSocket to /live/watch, no polling. The server
// sends every table's last snapshot at once ("tables"), then each change ("table") and
// each table it forgets ("removed"). While the page's own connection is down, every card
// says "hors ligne": nothing on it is known to be current.
// Pages: the dashboard (data-live="all"), the TV page ("one") and the overlay ("strip").
// Every text the script writes comes from the page, in the page's language (the JSON block
// "textes", with the decimal separator): the script holds no text of its own.
"use strict";
(function () {
  const root = document.getElementById("tables");
  if (!root) return;
  let T = {};
  try { T = JSON.parse(document.getElementById("textes").textContent) || {}; } catch (e) { T = {}; }
  function tx(key) { return typeof T[key] === "string" ? T[key] : key; }
  const mode = root.dataset.live;
  const only = root.dataset.table || "";
  // A competition's pages show its own tables only (a JSON list of names).
  let filter = null;
  try { if (root.dataset.tables) filter = new Set(JSON.parse(root.dataset.tables)); } catch (e) { filter = null; }
  const etat = document.querySelector("[data-etat]");
  const cards = new Map();
  const last = new Map();   // table -> the last message about it
  const placeholder = root.querySelector(".vide");
  const waiting = placeholder ? placeholder.cloneNode(true) : null;
  let delay = 500;
  let everOpen = false;

  function num(v) { return typeof v === "number" && isFinite(v) ? v : null; }
  function int(v) { const n = num(v); return n === null ? "–" : String(Math.round(n)); }
  function avg(v) { const n = num(v); return n === null ? "–" : n.toFixed(3).replace(".", tx("virgule")); }
  function pair(a, i) { return Array.isArray(a) ? a[i] : null; }
  function clock(ms) {
    const n = num(ms);
    if (n === null) return "";
    const s = Math.floor(n / 1000);
    return String(Math.floor(s / 60)).padStart(2, "0") + ":" + String(s % 60).padStart(2, "0");
  }
  function el(tag, cls, text) {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    return e;
  }
  function stat(dl, label, value, field) {
    const d = el("div");
    d.append(el("dt", "", label));
    const dd = el("dd", "", value);
    if (field) dd.dataset.field = field;
    d.append(dd);
    dl.append(d);
  }

  function player(s, i) {
    const turn = s.turn === i + 1;
    const sec = el("section", "joueur j" + (i + 1) + (turn ? " au-jeu" : ""));
    sec.setAttribute("aria-label", tx("joueur") + " " + (i + 1));
    sec.append(el("h3", "nom", String(pair(s.names, i) ?? "")));
    const total = el("p", "total", int(pair(s.totals, i)));
    total.dataset.field = "total" + (i + 1);
    sec.append(total);
    const dl = el("dl", "stats");
    stat(dl, tx("moyenne"), avg(pair(s.averages, i)), "moyenne" + (i + 1));
    stat(dl, tx("meilleureSerie"), int(pair(s.best, i)));
    stat(dl, tx("derniereSerie"), int(pair(s.last, i)));
    const chrono = clock(pair(s.chronoMs, i));
    if (chrono) stat(dl, tx("temps"), chrono);
    const m = s.match && s.match.active ? s.match : null;
    if (m && Array.isArray(m.distances)) stat(dl, tx("distance"), int(pair(m.distances, i)));
    if (m && Array.isArray(m.remaining)) stat(dl, tx("reste"), int(pair(m.remaining, i)));
    sec.append(dl);
    if (turn) sec.append(el("p", "trait", tx("auJeu")));
    return sec;
  }

  function centre(s) {
    const c = el("section", "centre");
    c.setAttribute("aria-label", tx("reprises"));
    const dl = el("dl", "stats");
    stat(dl, tx("reprises"), int(s.innings), "reprises");
    stat(dl, tx("serieEnCours"), s.run === null || s.run === undefined ? "--" : int(s.run), "serie");
    if (num(s.generalAverage) !== null) stat(dl, tx("moyenneGenerale"), avg(s.generalAverage));
    if (num(s.lapMs) !== null) stat(dl, tx("tempsSerie"), clock(s.lapMs));
    const sc = s.shotClock;
    if (sc && typeof sc === "object" && num(sc.left) !== null) {
      stat(dl, tx("tempsCoup"), int(sc.left) + " s", "shot");
      if (sc.warning) c.classList.add("alerte");
      if (Array.isArray(sc.extensions))
        stat(dl, tx("prolongations"), int(sc.extensions[0]) + " – " + int(sc.extensions[1]));
    }
    const m = s.match && s.match.active ? s.match : null;
    if (m) {
      if (m.discipline) stat(dl, tx("discipline"), String(m.discipline));
      if (num(m.limit) !== null) stat(dl, tx("limiteReprises"), int(m.limit));
    }
    c.append(dl);
    return c;
  }

  function resultText(s) {
    const m = s.match && s.match.active ? s.match : null;
    if (!m) return "";
    if (m.result && typeof m.result === "object") {
      let t = String(m.result.text || "");
      if (Array.isArray(m.result.points)) t += " (" + tx("pointsDeMatch") + " " + int(m.result.points[0]) + " – " + int(m.result.points[1]) + ")";
      return t;
    }
    if (m.state === "equalizing") return tx("egalisation");
    return "";
  }

  function render(t) {
    const s = t.snapshot || {};
    const art = el("article", "table" + (t.online ? "" : " hors-ligne"));
    art.dataset.table = t.table;
    if (typeof s.seq === "number") art.dataset.seq = String(s.seq);
    if (mode === "strip") {
      const strip = el("p", "bande");
      const n1 = el("span", "nom j1" + (s.turn === 1 ? " au-jeu" : ""), String(pair(s.names, 0) ?? ""));
      const t1 = el("span", "total j1", int(pair(s.totals, 0)));
      t1.dataset.field = "total1";
      const mid = el("span", "reprises", tx("rep") + " " + int(s.innings));
      const t2 = el("span", "total j2", int(pair(s.totals, 1)));
      t2.dataset.field = "total2";
      const n2 = el("span", "nom j2" + (s.turn === 2 ? " au-jeu" : ""), String(pair(s.names, 1) ?? ""));
      strip.append(n1, t1, mid, t2, n2);
      const r = resultText(s);
      if (r) strip.append(el("span", "resultat", r));
      art.append(strip);
      return art;
    }
    const h = el("h2", "", t.table + " ");
    const badge = el("span", "etat", t.online ? tx("enDirect") : tx("horsLigne"));
    h.append(badge);
    if (mode === "all") {
      const a = el("a", "plein-ecran", tx("pleinEcran"));
      a.href = "/table/" + encodeURIComponent(t.table);
      h.append(" ", a);
    }
    art.append(h);
    const grid = el("div", "score");
    grid.append(player(s, 0), centre(s), player(s, 1));
    art.append(grid);
    const r = resultText(s);
    if (r) art.append(el("p", "resultat", r));
    return art;
  }

  function place(t, connectionDown) {
    if (only && t.table !== only) return;
    if (filter && !filter.has(t.table)) return;
    if (!connectionDown) last.set(t.table, t);
    const card = render(connectionDown ? Object.assign({}, t, { online: false }) : t);
    const old = cards.get(t.table);
    if (old) {
      old.replaceWith(card);
    } else {
      const empty = root.querySelector(".vide");
      if (empty) empty.remove();
      // Tables in the order of their names, as the server lists them.
      let before = null;
      for (const [name, c] of cards)
        if (name.localeCompare(t.table, "fr") > 0 && (!before || before.dataset.table.localeCompare(name, "fr") > 0)) before = c;
      root.insertBefore(card, before);
    }
    cards.set(t.table, card);
    document.body.dataset.seq = card.dataset.seq || "";
  }

  function remove(name) {
    const card = cards.get(name);
    if (card) card.remove();
    cards.delete(name);
    last.delete(name);
    if (cards.size === 0 && waiting && !root.querySelector(".vide")) root.append(waiting.cloneNode(true));
  }

  function list(tables) {
    const names = new Set(tables.map(function (t) { return t && t.table; }));
    Array.from(cards.keys()).forEach(function (name) { if (!names.has(name)) remove(name); });
    tables.forEach(function (t) { place(t); });
  }

  function connect() {
    const proto = location.protocol === "https:" ? "wss:" : "ws:";
    let url = proto + "//" + location.host + "/live/watch";
    if (only) url += "?table=" + encodeURIComponent(only);
    const ws = new WebSocket(url);
    ws.onopen = function () {
      if (everOpen) document.dispatchEvent(new CustomEvent("zv:reconnected"));
      everOpen = true;
      delay = 500;
      if (etat) etat.textContent = tx("connecte");
      document.body.dataset.connecte = "1";
    };
    ws.onmessage = function (ev) {
      let m;
      try { m = JSON.parse(ev.data); } catch (e) { return; }
      if (m.type === "tables" && Array.isArray(m.tables)) list(m.tables);
      else if (m.type === "table") place(m);
      else if (m.type === "removed" && typeof m.table === "string") remove(m.table);
      else if (m.type === "competition") document.dispatchEvent(new CustomEvent("zv:competition", { detail: m }));
    };
    ws.onclose = function () {
      document.body.dataset.connecte = "0";
      last.forEach(function (t) { place(t, true); });
      if (etat) etat.textContent = tx("interrompu");
      setTimeout(connect, delay);
      delay = Math.min(delay * 2, 10000);
    };
  }
  connect();
})();

// A competition's pages ([data-competition]): its parts ([data-part]) are fetched again
// when the server says the competition changed (or the live connection comes back, a
// notice may have been missed); its TV page ([data-rotation]) shows one slide (.diapo) at
// a time, the next every N seconds.
(function () {
  const main = document.querySelector("[data-competition]");
  if (!main) return;
  const id = Number(main.dataset.competition);
  const seconds = Number(main.dataset.rotation || 0);
  let index = 0;
  function show() {
    const slides = Array.from(main.querySelectorAll(".diapo"));
    if (!slides.length) return;
    index = index % slides.length;
    slides.forEach(function (el, i) { el.hidden = i !== index; });
    document.body.dataset.diapo = String(index);
  }
  let busy = false, again = false;
  function refresh() {
    if (busy) { again = true; return; }
    busy = true;
    fetch(location.pathname + location.search, { cache: "no-store" })
      .then(function (r) { return r.ok ? r.text() : Promise.reject(r.status); })
      .then(function (text) {
        const doc = new DOMParser().parseFromString(text, "text/html");
        document.querySelectorAll("[data-part]").forEach(function (old) {
          const fresh = doc.querySelector('[data-part="' + old.dataset.part + '"]');
          if (fresh) old.replaceWith(document.importNode(fresh, true));
        });
        document.body.dataset.version = String(Number(document.body.dataset.version || 0) + 1);
        if (seconds > 0) show();
      })
      .catch(function () {})
      .finally(function () { busy = false; if (again) { again = false; refresh(); } });
  }
  document.addEventListener("zv:competition", function (ev) {
    if (ev.detail && Number(ev.detail.id) === id) refresh();
  });
  document.addEventListener("zv:reconnected", refresh);
  if (seconds > 0) {
    show();
    setInterval(function () { index++; show(); }, seconds * 1000);
  }
})();
