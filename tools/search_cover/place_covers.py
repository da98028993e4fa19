#!/usr/bin/env python3
# Usage: tools/search_cover/place_covers.py BUILD_DIR  (rewrites the covers of data/levels.json)
# Places one cover at every hiding place of each hand-made search level (and at every
# hand-made animal standing elsewhere), in the textures of that background's season, then
# grows, shrinks or lowers each cover until search_cover_table finds every animal of all
# playable levels between a third and two thirds hidden. Decorations that are no covers stay.
import json, os, struct, subprocess, sys, copy
REPO=os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
TOOL=os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, 'build'), 'tools/search_cover/search_cover_table')
DRAFT=os.path.join(os.environ.get('TMPDIR', '/tmp'), 'search_covers_draft.json')
PLACES=[(170,350,150,150),(1340,365,150,150),(615,500,185,185),(1030,520,185,185),(340,650,185,185),(790,675,190,190),(1245,665,180,180),(65,650,170,170)]
LAKE_SHORE=[(95,500,150,150),(575,770,150,150),(1020,770,150,150)]
C='assets/search_covers/'
def size(p):
    with open(REPO+'/'+p,'rb') as f: h=f.read(24)
    return struct.unpack('>II',h[16:24])
TABLE0={
 0:['bush-round','bush-berries','grass-tuft-wide','bush-wide','grass-tuft','bush-round','bush-flowers','fern'],
 1:['fern','bush-flowers','grass-tuft-wide','bush-round','bush-berries','grass-tuft','bush-wide','bush-flowers'],
 2:['bush-autumn','bush-autumn','log','bush-autumn','bush-berries','log-mossy','bush-autumn','rocks-mossy'],
 3:['bush-wide','fern','rocks-mossy','bush-round','log-mossy','grass-tuft','bush-berries','fern'],
 4:['bush-round','bush-flowers','grass-tuft-wide','rocks-mossy','fern','log','bush-wide','grass-tuft'],
 5:['fern','reeds','reeds','reeds','grass-tuft-wide','bush-flowers','bush-wide','grass-tuft-wide'],
 6:['grass-tuft','bush-berries','grass-tuft-wide','fern','bush-wide','bush-round','bush-flowers','log-mossy'],
 7:['bush-flowers','bush-flowers','bush-berries','grass-tuft','bush-round','grass-tuft-wide','bush-flowers','fern'],
 8:['fern','bush-round','log-mossy','fern','rocks-mossy','bush-wide','grass-tuft-wide','log-mossy'],
 9:['bush-berries','fern','bush-flowers','bush-wide','grass-tuft','bush-round','log','grass-tuft-wide'],
 10:['bush-berries','bush-round','grass-tuft','rocks-mossy','bush-wide','bush-round','fern','log-mossy'],
 11:['bush-round','grass-tuft','bush-flowers','bush-berries','log','bush-wide','fern','grass-tuft-wide'],
}
TABLE={L:[t if t!='grass-tuft-wide' else ('fern' if (L+p)%2 else 'grass-tuft') for p,t in enumerate(row)] for L,row in TABLE0.items()}
SHORE_TEX=['grass-tuft','bush-flowers','grass-tuft-wide']
def inside(r, x, y): return r[0]<=x<=r[0]+r[2] and r[1]<=y<=r[1]+r[3]
def centre(r): return (r[0]+r[2]/2, r[1]+r[3]/2)

src=json.load(open(REPO+'/data/levels.json'))
# the bee of level 7 sits low in its place: lift it a little so one bush hides it as much as the others
for a in src['levels'][6]['animals']:
    if a['id']=='bee': a['rect'][1]=695
orig=copy.deepcopy(src)
# slots per hand-made level: list of dict(anchor, texture, t, widen, flip)
slots={}
for L,level in enumerate(src['levels']):
    ss=[]
    for p,pl in enumerate(PLACES):
        if L==0 and p==5: continue  # the picnic's place
        ss.append(dict(anchor=pl, tex=TABLE[L][p], t=0.04, widen=1.1, flip=(p+L)%2==1, key=('p',p)))
    if level['background'].endswith('forest-lake.png'):
        for k,sh in enumerate(LAKE_SHORE):
            ss.append(dict(anchor=sh, tex=SHORE_TEX[k], t=0.04, widen=1.1, flip=k%2==0, key=('s',k)))
    for a in level['animals']:
        cx,cy=centre(a['rect'])
        if not any(inside(s['anchor'],cx,cy) for s in ss):
            ss.append(dict(anchor=tuple(a['rect']), tex='grass-tuft', t=0.04, widen=1.1, flip=False, key=('a',a['id'])))
    slots[L]=ss
# keep an own slot's texture from the old decoration nearest to it
for L,level in enumerate(src['levels']):
    for s in slots[L]:
        if s['key'][0]!='a': continue
        best=None
        for d in level['decorations']:
            dc=centre(d['rect']); ac=centre(s['anchor'])
            dist=abs(dc[0]-ac[0])+abs(dc[1]-ac[1]-s['anchor'][3]*0.3)
            if 'search_covers' in d['texture'] and (best is None or dist<best[0]): best=(dist,d)
        if best: s['tex']=best[1]['texture'].split('/')[-1][:-4]

def build():
    out=copy.deepcopy(orig)
    for L,level in enumerate(out['levels']):
        keep=[d for d in level['decorations'] if 'search_covers' not in d['texture']]
        covers=[]
        for s in slots[L]:
            w,h=size(C+s['tex']+'.png')
            ax,ay,aw,ah=s['anchor']
            cw=aw*s['widen']; ch=cw*h/w
            # the cover stands on the box's bottom, dropped by t of its height
            x=ax+aw/2-cw/2; y=ay+ah*(1+s['t'])-ch
            d={'rect':[round(x),round(y),round(cw),round(ch)],'texture':C+s['tex']+'.png'}
            if s['flip']: d['flip_h']=True
            covers.append(d)
        level['decorations']=covers+keep
    return out

def measure(data):
    open(DRAFT,'w').write(json.dumps(data,ensure_ascii=False,indent=1))
    r=subprocess.run([TOOL,'--levels',DRAFT,'--json'],capture_output=True,text=True,env={'QT_QPA_PLATFORM':'offscreen','ZELVORY_RESOURCES':REPO})
    return [json.loads(l) for l in r.stdout.splitlines() if l.startswith('{')]

def slot_of(line):
    lv=line['level']; L=lv-1 if lv<=12 else {0:11,3:10}.get((lv-1)%10,(lv-1)%10)
    cx,cy=centre(line['rect'])
    for s in slots[L]:
        if s['key'][0]=='a' and lv<=12 and s['key'][1]==line['id']: return L,s
    for s in slots[L]:
        if s['key'][0]!='a' and inside(s['anchor'],cx,cy): return L,s
    return L,None

LO,HI=0.32,0.66
for it in range(60):
    data=build(); res=measure(data)
    bad=[r for r in res if r['hidden']<0.25 or r['hidden']>0.75]
    groups={}
    for r in res:
        L,s=slot_of(r)
        if s is None: print('no slot', r); continue
        groups.setdefault(id(s),(s,[]))[1].append(r['hidden'])
    changed=0
    for s,hs in groups.values():
        lo,hi=min(hs),max(hs)
        if lo<LO and hi<HI+0.06:
            if s['t']>0: s['t']-=0.02
            elif s['widen']<1.7: s['widen']+=0.04
            else: continue
            changed+=1
        elif hi>HI and lo>LO-0.04 and s['t']<0.6: s['t']+=0.02; changed+=1
    print(it,'outside',len(bad),'changed',changed, 'min',round(min(r['hidden'] for r in res),2),'max',round(max(r['hidden'] for r in res),2))
    if changed==0: break
open(REPO+'/data/levels.json','w').write(json.dumps(build(),ensure_ascii=False,indent=1)+'\n')

res=measure(build())
for r in res:
    if r['hidden']<0.25 or r['hidden']>0.75:
        L,s=slot_of(r)
        print(r['level'], r['id'], round(r['hidden'],2), r['rect'], s and (s['key'], s['tex'], round(s['t'],3), round(s['widen'],2)))
